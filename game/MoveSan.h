#pragma once

#include <string>

#include "board/Position.h"

class Board;
class Piesa;

// Moves in standard algebraic notation: Decode reads a text and makes its move for the side to
// move; Code writes the text of a move the engine has just made. Both pass the turn.
class MoveSan {
public:
    MoveSan() = delete;

    // Reads the text by fixed character positions and makes its move on the board for the side
    // to move (Game::activePlayer), then passes the turn. A text that names no piece, or that
    // ends before a position its form reads, moves nothing and is answered with
    // "Illegal move: " and the text. A text ending in '#' throws StartNewRun instead: the turn
    // does not pass.
    static void Decode(const std::string& text, Board& b);

    // The first piece, scanning a1, b1, ..., h8, of that kind letter and colour that can move to
    // the target and stands on the origin rank and file (0 for any); nullptr when none.
    [[nodiscard]] static Piesa* findPiece(const Board& b, Position target, int originRank,
                                          int originFile, int colour, char kind);

    // The text of the move just made on the board: `piece` now stands on its target (or, after
    // a promotion, has been replaced there by the piece `promotion` names), `origin` is where it
    // came from, `capture` whether the target held a piece. Passes the turn.
    static std::string Code(Board& b, const Piesa& piece, Position origin, bool capture,
                            char promotion = '\0');

    // How many pieces of the kind and colour, other than the one on the target, can reach the
    // target: on one file, on one rank, or on the whole board. The target's cell is emptied for
    // the count and restored afterwards.
    [[nodiscard]] static int uniquePiece(Board& b, int coloana, int colour, Position target,
                                         char kind);
    [[nodiscard]] static int uniquePiece(Board& b, int colour, Position target, int linie,
                                         char kind);
    [[nodiscard]] static int uniquePiece(Board& b, Position target, int colour, char kind);
};
