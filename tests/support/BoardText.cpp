/*
 * Writes a board's pieces as text for setUpPieces: each colour's pieces are gathered in
 * forEachPiece order, every kind letter upper case, and the colour word marks the colour, so two
 * kings give "w Ke1 b Ke8" and a board with only a black king gives "b Ke8".
 */
#include "tests/support/BoardText.h"

#include <cctype>

#include "board/Board.h"
#include "board/Piesa.h"
#include "tests/support/SquareText.h"

namespace {

std::string piecesOf(const Board& b, int colour) {
    std::string text;
    b.forEachPiece([&](const Piesa& piece) {
        if (piece.Color != colour)
            return;
        text += ' ';
        text += static_cast<char>(std::toupper(letterOf(piece.kind())));
        text += squareName(piece.p);
    });
    return text;
}

}  // namespace

std::string describePieces(const Board& b) {
    std::string text;
    const std::string white = piecesOf(b, 1);
    const std::string black = piecesOf(b, -1);
    if (!white.empty())
        text += "w" + white;
    if (!black.empty())
        text += (text.empty() ? "b" : " b") + black;
    return text;
}
