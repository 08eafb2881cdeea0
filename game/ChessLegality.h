#pragma once

#include "game/SanMove.h"

class Board;
class TouchedSquares;

// Whether a move that a text names is legal chess for `colour` on the board, as it stands after
// the moves whose squares `touched` holds: a piece of that colour that reaches the target by
// its own geometry, onto an empty square or a piece of the other colour other than its king,
// without leaving its own king attacked; a pawn that reaches its last rank becomes a queen,
// rook, bishop or knight, and no other move promotes. Castling needs the king and that rook
// unmoved on their squares of the initial position, the squares between them empty, and the
// king neither in check nor crossing or landing on an attacked square. A capture en passant,
// which the reader names only right after the other pawn's two-square advance, must not leave
// the king attacked once both pawns have gone from their squares. The board is as before when
// it returns.
[[nodiscard]] bool isLegalChess(const SanMove& move, Board& b, int colour,
                                const TouchedSquares& touched);
