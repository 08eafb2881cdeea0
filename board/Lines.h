#pragma once

#include "board/Position.h"

class Board;
class Piesa;

// The two geometry rules of the sliding pieces, shared by the rook, the bishop and the queen.
// Both require the target on the board, not held by the mover's colour (so the mover's own
// square fails), and every square strictly between empty.

// Same rank or same file.
[[nodiscard]] bool lineRule(const Piesa& mover, Position to, const Board& b);
// Same diagonal.
[[nodiscard]] bool diagonalRule(const Piesa& mover, Position to, const Board& b);
