#pragma once

#include <string>

#include "board/Position.h"
#include "game/OpponentMove.h"

class Board;
class Piesa;

// Moves in standard algebraic notation: play reads a text and makes its move for the side to
// move, Decode does so for the opponent's texts and answers those it cannot read; Code writes
// the text of a move the engine has just made. All three pass the turn, play only when it
// has moved.
class MoveSan {
public:
    MoveSan() = delete;

    // Reads one of the opponent's texts: as play, and a text that play cannot read is answered
    // with "Illegal move: " and the text, and the turn passes all the same. A text ending in
    // '#' announces mate: nothing moves, nothing is written and the turn does not pass.
    static OpponentMove Decode(const std::string& text, Board& b);

    // Reads the text by fixed character positions and makes its move on the board for the side
    // to move (Game::activePlayer), then passes the turn: true. A text that names no piece, or
    // that ends before a position its form reads, changes nothing, not even the turn: false.
    // Writes nothing. Marks behind what a form reads ('+', '#', "=Q" on a piece move) are
    // ignored, castling's included.
    [[nodiscard]] static bool play(const std::string& text, Board& b);

    // The first piece, scanning a1, b1, ..., h8, of that kind letter and colour that can move to
    // the target and stands on the origin rank and file (0 for any); nullptr when none.
    [[nodiscard]] static Piesa* findPiece(const Board& b, Position target, int originRank,
                                          int originFile, int colour, char kind);

    // The piece that a text naming several candidates means, as findPiece finds them: the
    // first whose move leaves its own king unattacked (the others are pinned, or leave a check
    // standing). When every candidate would leave the king attacked, or there is just one,
    // it is the first: the reader judges no legality of its own.
    [[nodiscard]] static Piesa* choosePiece(Board& b, Position target, int originRank,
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
