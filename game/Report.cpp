#include "game/Report.h"

#include <array>
#include <iostream>

namespace {

constexpr std::string_view kName = "chessengine: ";

// Most bytes that a quoted text shows of its written form.
constexpr std::size_t kMaxQuotedShown = 40;

// Words that xboard acts on wherever they stand in a line of the engine's: "Draw" ends the game
// as drawn, "offer" with "draw" offers the opponent a draw. Its other phrases hold blanks, which
// a quoted text never does.
constexpr std::array<std::string_view, 3> kXboardWords = {"Draw", "draw", "offer"};

std::string hexEscape(char byte) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    const auto value = static_cast<unsigned char>(byte);
    return {'\\', 'x', kDigits[value >> 4], kDigits[value & 0xf]};
}

bool isPrintable(char byte) {
    return byte >= ' ' && byte <= '~';
}

// The written form of the byte at `at` of a report's text.
std::string reportPiece(std::string_view text, std::size_t at) {
    return isPrintable(text[at]) ? std::string(1, text[at]) : hexEscape(text[at]);
}

bool beginsXboardWord(std::string_view rest) {
    for (std::string_view word : kXboardWords) {
        if (rest.starts_with(word))
            return true;
    }
    return false;
}

// The written form of the byte at `at` of a quoted text.
std::string quotedPiece(std::string_view text, std::size_t at) {
    const char byte = text[at];
    if (byte == '\\' || byte == '"')
        return {'\\', byte};
    if (byte == ' ' || !isPrintable(byte) || beginsXboardWord(text.substr(at)))
        return hexEscape(byte);
    return std::string(1, byte);
}

// Appends the written forms of the bytes of `text`, first to last, as long as they fit in
// `room` bytes in all; returns how many bytes of `text` were written.
template <typename Piece>
std::size_t writeWhileFits(std::string& out, std::string_view text, std::size_t room, Piece piece) {
    std::size_t used = 0;
    std::size_t at = 0;
    for (; at < text.size(); ++at) {
        const std::string written = piece(text, at);
        if (used + written.size() > room)
            break;
        out += written;
        used += written.size();
    }
    return at;
}

std::string cutMark(std::size_t bytes) {
    return " (cut, " + std::to_string(bytes) + " bytes)";
}

}  // namespace

void report(std::string_view text) {
    const std::size_t room = kMaxReportLine - 1 - kName.size();
    std::string line(kName);
    if (writeWhileFits(line, text, room, reportPiece) < text.size()) {
        const std::string mark = "..." + cutMark(text.size());
        line = kName;
        writeWhileFits(line, text, room - mark.size(), reportPiece);
        line += mark;
    }
    std::cerr << line << '\n' << std::flush;
}

std::string inQuotes(std::string_view text) {
    std::string out = "\"";
    if (writeWhileFits(out, text, kMaxQuotedShown, quotedPiece) < text.size())
        return out + "...\"" + cutMark(text.size());
    return out + '"';
}
