#include "game/LineReader.h"

std::optional<std::string> LineReader::readLine() {
    using Traits = std::streambuf::traits_type;
    std::string line;
    for (;;) {
        const Traits::int_type c = source_.sbumpc();
        if (Traits::eq_int_type(c, Traits::eof())) {
            if (line.empty())
                return std::nullopt;
            return line;
        }
        const char ch = Traits::to_char_type(c);
        if (swallowLineFeed_) {
            swallowLineFeed_ = false;
            if (ch == '\n')
                continue;
        }
        if (ch == '\n')
            return line;
        if (ch == '\r') {
            swallowLineFeed_ = true;
            return line;
        }
        if (line.size() < kMaxLineLength)
            line.push_back(ch);
    }
}
