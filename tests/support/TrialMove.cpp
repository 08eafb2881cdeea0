#include "tests/support/TrialMove.h"

#include "board/Board.h"
#include "board/Colour.h"
#include "board/Piesa.h"

TrialMove TrialMove::make(Board& b, Piesa& piece, Position to, bool mayPromote) {
    TrialMove trial{&piece, &piece, piece.p, to, to.chessOK() ? b.getPieceOnPosition(to) : nullptr,
                    false};
    b.move(piece, to);
    if (mayPromote && piece.kind() == PieceKind::Pawn && to.linie == promotionRank(piece.Color)) {
        if (Piesa* queen = b.promote(piece, piece.Color, 'Q')) {
            trial.mover = queen;
            trial.promoted = true;
        }
    }
    return trial;
}

void TrialMove::takeBack(Board& b) const {
    b.move(*mover, origin);
    if (captured != nullptr)
        captured->respawn(destination, b);
    if (promoted) {
        b.take(*mover);
        piece->respawn(origin, b);
        b.discardNewest(*mover);
    }
}
