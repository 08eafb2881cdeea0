/*
 * Builds each line one byte at a time from the buffer and counts every byte it takes. A line that
 * runs too long keeps its first kMaxLineLength characters.
 */
#include "game/LineReader.h"

#include <utility>

std::optional<std::string> LineReader::readLine() {
    using Traits = std::streambuf::traits_type;
    for (;;) {
        const Traits::int_type c = source_.sbumpc();
        if (Traits::eq_int_type(c, Traits::eof())) {
            if (line_.empty())
                return std::nullopt;
            lastLineEnded_ = false;
            return std::exchange(line_, {});
        }
        ++bytesTaken_;
        const char ch = Traits::to_char_type(c);
        // The flag is set only by a "\r", so "\r\n" gives one line, not an extra empty one.
        if (swallowLineFeed_) {
            swallowLineFeed_ = false;
            if (ch == '\n')
                continue;
        }
        if (ch == '\n' || ch == '\r') {
            lastLineEnded_ = true;
            swallowLineFeed_ = ch == '\r';
            return std::exchange(line_, {});
        }
        // Bytes past the cap are dropped, yet the line still ends only at its line end.
        if (line_.size() < kMaxLineLength)
            line_.push_back(ch);
    }
}
