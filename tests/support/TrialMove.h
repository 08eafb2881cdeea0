#pragma once

#include "board/Position.h"

class Board;
class Piesa;

// A move made on the live board by the plain search forms in the tests, with what is needed to
// take it back: the board's own operations only, a pawn reaching its last rank made a queen.
struct TrialMove {
    Piesa* piece;  // the piece asked to move
    Piesa* mover;  // the piece on the destination: a queen after a promotion
    Position origin;
    Position destination;
    Piesa* captured;

    // Moves the piece to `to`, capturing what stands there; a pawn reaching its last rank
    // becomes a queen.
    static TrialMove make(Board& b, Piesa& piece, Position to);
    // Puts the board back as it was before make().
    void takeBack(Board& b) const;
};
