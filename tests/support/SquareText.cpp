/*
 * Converts between algebraic square names and Position(linie, coloana). The throwing form, the
 * list text and the GoogleTest printer are all built on these two conversions.
 */
#include "tests/support/SquareText.h"

#include <stdexcept>

std::optional<Position> parseSquare(std::string_view name) {
    if (name.size() != 2)
        return std::nullopt;
    // "e4" gives linie 4, coloana 5. "i9" gives (9, 9) and is turned away by chessOK, as is any
    // character landing outside the board.
    const Position square(name[1] - '0', name[0] - 'a' + 1);
    if (!square.chessOK())
        return std::nullopt;
    return square;
}

Position sq(std::string_view name) {
    const std::optional<Position> square = parseSquare(name);
    if (!square)
        throw std::invalid_argument("bad square " + std::string(name));
    return *square;
}

std::string squareName(Position square) {
    if (square.chessOK()) {
        return {static_cast<char>('a' + square.coloana - 1), static_cast<char>('0' + square.linie)};
    }
    // An off-board square such as Position(0, 9) comes out as "(0,9)", so failure messages still
    // show it.
    std::string text(1, '(');
    text += std::to_string(square.linie);
    text += ',';
    text += std::to_string(square.coloana);
    text += ')';
    return text;
}

std::string squareNames(const MoveList& moves) {
    // An empty list gives an empty string.
    std::string text;
    for (const Position square : moves) {
        if (!text.empty())
            text += ' ';
        text += squareName(square);
    }
    return text;
}

void PrintTo(const Position& square, std::ostream* out) {
    *out << squareName(square);
}
