/*
 * Tests the queen's rook lines and bishop lines separately, each through attacks::reaches.
 */
#include "board/Regina.h"

bool Regina::canMoveToRook(Position to, const Board& b) const {
    return attacks::reaches(PieceKind::Rook, Color, p, to, b);
}

bool Regina::canMoveToBish(Position to, const Board& b) const {
    return attacks::reaches(PieceKind::Bishop, Color, p, to, b);
}
