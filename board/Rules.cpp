#include "board/Rules.h"

#include "board/Attacks.h"
#include "board/Bitboards.h"
#include "board/Board.h"
#include "board/Piesa.h"

Piesa* Rules::getKing(const Board& b, int colour) {
    return b.firstPiece([colour](const Piesa& piece) {
        return piece.kind() == PieceKind::King && piece.Color == colour;
    });
}

// The attack test on the pieces as the grid holds them. The king's cell may hold another piece
// or none (a king lifted off the board): no piece moves onto its own colour, and a pawn moves
// onto an empty square by its push.
bool Rules::isInCheck(const Board& b, const Piesa* king) {
    if (king == nullptr || !king->p.chessOK())
        return false;
    const Piesa* occupant = b.getPieceOnPosition(king->p);
    const int attacker = -king->Color;
    if (occupant != nullptr && occupant->Color == attacker)
        return false;
    const Bitboards pieces(b);
    return attacks::attackers(pieces, king->p.index(), attacker, pieces.occupied(),
                              occupant == nullptr) != 0;
}
