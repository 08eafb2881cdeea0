#include "tests/support/XboardReading.h"

#include <array>
#include <string>

namespace {

// Texts anywhere in a line that make xboard give up the engine as failed to start.
constexpr std::array kStartFailures = {"unknown host", "No remote directory", "not found",
                                       "No such file", "can't alloc",         "Permission denied"};

// Beginnings of lines that xboard acts on: moves, results, error replies, commands to the
// interface and thinking output.
constexpr std::array kCommands = {"move",
                                  "feature",
                                  "pong",
                                  "tellics",
                                  "telluser",
                                  "tellopponent",
                                  "tellothers",
                                  "tellall",
                                  "askuser",
                                  "warning",
                                  "Error",
                                  "Hint",
                                  "hint",
                                  "1-0",
                                  "0-1",
                                  "1/2",
                                  "White",
                                  "Black",
                                  "resign",
                                  "computer mates",
                                  "computer resigns",
                                  "opponent mates",
                                  "checkmate",
                                  "highlight",
                                  "click",
                                  "setup",
                                  "piece",
                                  "choice",
                                  "quit",
                                  "exit"};

bool startsWithDigit(std::string_view line) {
    return !line.empty() && line[0] >= '0' && line[0] <= '9';
}

// Longest line the engine may write, its line feed included; xboard gives up an engine that
// writes a line of some kilobytes.
constexpr std::size_t kMaxLineWithEnd = 200;

std::string firstUnprintable(std::string_view line) {
    for (const char byte : line) {
        if (byte < ' ' || byte > '~') {
            constexpr std::string_view kDigits = "0123456789abcdef";
            const auto value = static_cast<unsigned char>(byte);
            return {'\\', 'x', kDigits[value >> 4], kDigits[value & 0xf]};
        }
    }
    return "";
}

}  // namespace

std::string xboardReading(std::string_view line) {
    if (line.size() + 1 > kMaxLineWithEnd)
        return "a line of " + std::to_string(line.size()) + " bytes, too long to be shown";
    if (std::string byte = firstUnprintable(line); !byte.empty())
        return "a line with the byte " + byte + ", not printable";
    for (const char* text : kStartFailures) {
        if (line.find(text) != std::string_view::npos)
            return "a failure to start the engine (\"" + std::string(text) + "\")";
    }
    for (const char* command : kCommands) {
        if (line.starts_with(command))
            return "a line beginning with \"" + std::string(command) + "\"";
    }
    // xboard tests the "llegal move" of an illegal-move reply from the second character on.
    if (line.size() > 1 && line.substr(1).starts_with("llegal move"))
        return "an illegal-move reply";
    if (startsWithDigit(line))
        return "thinking output";
    if (line.find("Draw") != std::string_view::npos ||
        line.find("game is a draw") != std::string_view::npos)
        return "a draw claim";
    if (line.find("offer") != std::string_view::npos && line.find("draw") != std::string_view::npos)
        return "a draw offer";
    // "1. ... e5": a move in the oldest form, the second word three dots.
    const std::size_t blank = line.find(' ');
    if (blank != std::string_view::npos && line.substr(blank + 1).starts_with("... "))
        return "a move after \"...\"";
    return "";
}

std::string xboardReadingOfLines(std::string_view text) {
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        if (std::string reading = xboardReading(line); !reading.empty())
            return "\"" + std::string(line.substr(0, kMaxLineWithEnd)) + "\": " + reading;
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
    return "";
}
