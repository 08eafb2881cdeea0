#pragma once

#include <vector>

#include "board/Mutare.h"

class Board;

// The value of a position by plain minimax over the tree the engine's search walks: every move
// of the plain move lists, no window and no pruning, the same leaves (the evaluation for the
// side to move), the same promotion (a pawn reaching its last rank is a queen, at the root too)
// and the same rule for a side without a move (mated: -(Negamax::kMateScore + plies still to
// search); stalemated or without a king: 0). An honest judge of the search on small trees.
class PlainMinimax {
public:
    PlainMinimax() = delete;

    // The value for `colour`, to move, searched `depth` plies deep.
    [[nodiscard]] static int value(Board& b, int depth, int colour);
    // The moves of `colour` whose value, with `depth` plies below each, is the highest; in the
    // order of a scan of the grid and each piece's move list. Empty when there is no move.
    [[nodiscard]] static std::vector<Mutare> bestMoves(Board& b, int depth, int colour);
};
