/*
 * Makes a move on the board and records what is needed to undo it, including a trial promotion.
 */
#include "tests/support/TrialMove.h"

#include "board/Board.h"
#include "board/Colour.h"
#include "board/Piesa.h"

TrialMove TrialMove::make(Board& b, Piesa& piece, Position to) {
    // The captured piece is read before b.move overwrites the destination.
    TrialMove trial{&piece, &piece, piece.p, to, to.chessOK() ? b.getPieceOnPosition(to) : nullptr};
    b.move(piece, to);
    if (piece.kind() == PieceKind::Pawn && to.linie == promotionRank(piece.Color))
        trial.mover = &b.promoteForTrial(piece);
    return trial;
}

void TrialMove::takeBack(Board& b) const {
    // The queen is swapped back for the pawn first, so the pawn is the piece moved home.
    if (mover != piece)  // promoted
        b.endTrialPromotion(*mover, *piece);
    b.move(*piece, origin);
    // The captured piece returns last, once its square is free again.
    if (captured != nullptr)
        captured->respawn(destination, b);
}
