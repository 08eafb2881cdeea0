#include "tests/support/TrialMove.h"

#include "board/Board.h"
#include "board/Colour.h"
#include "board/Piesa.h"

TrialMove TrialMove::make(Board& b, Piesa& piece, Position to) {
    TrialMove trial{&piece, &piece, piece.p, to, to.chessOK() ? b.getPieceOnPosition(to) : nullptr};
    b.move(piece, to);
    if (piece.kind() == PieceKind::Pawn && to.linie == promotionRank(piece.Color)) {
        if (Piesa* queen = b.promote(piece, piece.Color, 'Q'))
            trial.mover = queen;
    }
    return trial;
}

void TrialMove::takeBack(Board& b) const {
    b.move(*mover, origin);
    if (captured != nullptr)
        captured->respawn(destination, b);
    if (mover != piece) {  // promoted
        b.take(*mover);
        piece->respawn(origin, b);
        b.discardNewest(*mover);
    }
}
