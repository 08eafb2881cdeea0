#pragma once

#include "board/Position.h"

class Board;
class Piesa;

// Makes and takes back the search's trial moves on the game's board, and carries the board's
// evaluation along, so that the search never rescans the grid to score a leaf. The score it
// keeps is always the one Negamax::evaluate would give for the board as it stands.
class MoveMaker {
public:
    // What is needed to take one move back.
    struct Undo {
        Piesa* piece;     // the piece asked to move
        Piesa* mover;     // the piece standing on the destination: a new queen after a promotion
        Position origin;  // the piece's square before the move
        Position destination;
        Piesa* captured;  // the piece that stood on the destination, or nullptr
        bool promoted;
        int whiteScoreBefore;
    };

    // Evaluates the board once; from then on the board must change only through this maker (or
    // be restored before it is used again).
    explicit MoveMaker(Board& b);

    // The board's score for `colour`, as Negamax::evaluate gives it.
    [[nodiscard]] int evaluation(int colour) const;
    // The score for `colour` (1 or -1) that the board would have after make(piece, to,
    // mayPromote), worked out without making the move. `to` is a destination from the piece's
    // move list.
    [[nodiscard]] int evaluationAfter(const Piesa& piece, Position to, bool mayPromote,
                                      int colour) const;

    // Moves the piece to `to`, a destination from its move list, capturing what stands there.
    // With `mayPromote`, a pawn reaching its last rank becomes a queen until the move is taken
    // back.
    Undo make(Piesa& piece, Position to, bool mayPromote);
    // Takes back the move: the mover returns to its origin, a captured piece comes back, a
    // promoted pawn returns in place of its queen. The board is as before the move.
    void takeBack(const Undo& undo);

private:
    // How the score for White changes when the piece moves to `to`, capturing `captured`.
    [[nodiscard]] int whiteScoreChange(const Piesa& piece, Position to, const Piesa* captured,
                                       bool promotes) const;

    Board& b_;
    // The board's score for White (colour 1); Black's is its negation.
    int whiteScore_;
};
