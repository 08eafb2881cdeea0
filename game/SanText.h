#pragma once

#include <string>
#include <string_view>

#include "board/Position.h"

// The characters of SAN and the coordinates they stand for, for the reader, the writer and the
// book's check of its texts. Characters become coordinates without a range test: anything but
// a-h and 1-8 gives a number off the board, which no piece reaches.
namespace san {

[[nodiscard]] constexpr int fileOf(char c) {
    return c - 96;
}
[[nodiscard]] constexpr int rankOf(char c) {
    return c - 48;
}
[[nodiscard]] constexpr char fileLetter(int coloana) {
    return static_cast<char>(96 + coloana);
}
[[nodiscard]] constexpr char rankDigit(int linie) {
    return static_cast<char>(48 + linie);
}
[[nodiscard]] inline std::string squareName(Position square) {
    return {fileLetter(square.coloana), rankDigit(square.linie)};
}

// The text without one check or mate mark at its end: castling is written "O-O+" when it gives
// check, and "O-O#" when it mates.
[[nodiscard]] constexpr std::string_view withoutMark(std::string_view text) {
    if (!text.empty() && (text.back() == '+' || text.back() == '#'))
        text.remove_suffix(1);
    return text;
}

}  // namespace san
