/*
 * Tells lines the engine may write from others: an exact match against the fixed lines, or a "move
 * " or "Illegal move: " prefix followed by a text without blanks. findMalformedOutput splits a
 * whole output at each line end and checks each line in order.
 */
#include "tests/support/ProtocolOutput.h"

#include <array>

namespace {

constexpr std::array<std::string_view, 6> kFixedLines{
    "feature san=1", "feature usermove=1",  "feature done=1", "Ready",
    "resign",        "1/2-1/2 {Stalemate}",
};

// A carriage return counts as a blank, so output with "\r\n" line ends is rejected.
bool isMoveText(std::string_view text) {
    return text.find_first_of(" \r\n") == std::string_view::npos;
}

}  // namespace

bool isEngineLine(std::string_view line) {
    for (const std::string_view fixed : kFixedLines) {
        if (line == fixed)
            return true;
    }
    constexpr std::string_view kMove = "move ";
    // "move " with nothing after it is rejected by the length check; the "Illegal move: " form
    // below has no such check, so an empty text after it passes.
    if (line.starts_with(kMove))
        return line.size() > kMove.size() && isMoveText(line.substr(kMove.size()));
    constexpr std::string_view kIllegal = "Illegal move: ";
    return line.starts_with(kIllegal) && isMoveText(line.substr(kIllegal.size()));
}

std::optional<std::string> findMalformedOutput(std::string_view output) {
    std::size_t start = 0;
    while (start < output.size()) {
        const std::size_t end = output.find('\n', start);
        // An empty output has no lines and passes; "Ready\nmove e4" fails here with "move e4" as
        // the text without a line end.
        if (end == std::string_view::npos)
            return "the output ends without a line end: " + std::string(output.substr(start));
        const std::string_view line = output.substr(start, end - start);
        if (!isEngineLine(line))
            return "the engine may not write the line \"" + std::string(line) + "\"";
        start = end + 1;
    }
    return std::nullopt;
}
