#pragma once

#include "board/MoveList.h"
#include "board/Position.h"

class Board;
class Piesa;

// The legality filter, the check test and the move generators in their plain form: every
// candidate is tried by a trial move on the live board, the king is found by scanning the grid
// and every piece of the other colour is asked whether it reaches the king. The engine gets the
// same answers by cheaper means; the tests compare the two, and the benchmark measures what the
// cheaper means save. Never linked into the engine.
class ReferenceRules {
public:
    ReferenceRules() = delete;

    // Whether some piece of another colour than the king's can move to the king's square,
    // asking each of them in scan order. No king is never in check.
    [[nodiscard]] static bool isInCheck(const Board& b, const Piesa* king);
    // Whether moving the piece to `to` would leave its own king attacked: the piece on `to` is
    // lifted off the grid, the piece moved, its king found by a scan and tested, and
    // everything put back.
    [[nodiscard]] static bool possibleCheck(Piesa& mover, Position to, Board& b);
    // The piece's destinations: the candidates of its kind in the kind's order, each passing
    // the kind's own test (`canMoveTo`, or the king's occupant test) and `possibleCheck` above.
    [[nodiscard]] static MoveList genMoves(Piesa& piece, Board& b);
};
