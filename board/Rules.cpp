#include "board/Rules.h"

#include "board/Attacks.h"
#include "board/Board.h"
#include "board/Piesa.h"

Piesa* Rules::getKing(const Board& b, int colour) {
    return b.firstPiece([colour](const Piesa& piece) {
        return piece.kind() == PieceKind::King && piece.Color == colour;
    });
}

// Rather than asking every piece of the other colour whether it reaches the king, look outward
// from the king's square: the first piece on each of the eight lines, and the eight knight
// jumps. Any piece that reaches the square is among those, by the same rules of its kind.
bool Rules::isInCheck(const Board& b, const Piesa* king) {
    if (king == nullptr || !king->p.chessOK())
        return false;
    return attacks::attackedOnGrid(b, king->p, king->Color);
}
