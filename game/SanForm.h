#pragma once

#include <string_view>

#include "game/SanMove.h"

class Board;

// Whether `text` writes the move that the reader named for it as standard algebraic notation
// writes that move, so that an interface reads the same move from it: a pawn push straight
// ahead onto an empty square, a pawn capture from the file it names, the piece's own letter,
// "x" exactly when the target holds a piece, an origin that names the square of the piece and
// leaves no other piece of its kind and colour with a legal move to the target, a promotion
// suffix only on a pawn's move, at most one '+' or '#' at the end, and nothing else. Castling is
// "O-O" or "O-O-O". The reader itself is lenient (it skips what it does not read), so a text
// that it reads is not yet a text that may be sent. The board is as before when it returns.
[[nodiscard]] bool writesMoveAsSan(std::string_view text, const SanMove& move, Board& b);
