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

// How far out from the mover, along the given step, the two rules accept squares: up to the
// first piece met, that piece's square included when it holds the other colour; 0 when none.
// The generators walk a line once this way instead of testing each square on its own.
[[nodiscard]] int reach(const Piesa& mover, int stepLinie, int stepColoana, const Board& b);
