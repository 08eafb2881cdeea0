#include "search/MoveMaker.h"

#include "search/Negamax.h"

namespace {

bool promotes(const Piesa& piece, Position to, bool mayPromote) {
    return mayPromote && piece.kind() == PieceKind::Pawn && to.linie == promotionRank(piece.Color);
}

}  // namespace

MoveMaker::MoveMaker(Board& b) : b_(b), whiteScore_(Negamax::evaluate(b, kWhite)), bitboards_(b) {}

int MoveMaker::evaluationAfter(const Piesa& piece, Position to, bool mayPromote, int colour) const {
    const int whiteScore = Forecast(*this, piece, mayPromote).whiteScoreAfter(to);
    return colour == kWhite ? whiteScore : -whiteScore;
}

MoveMaker::Undo MoveMaker::make(Piesa& piece, Position to, bool mayPromote) {
    Undo undo{&piece, &piece,      piece.p,   to, b_.placa_piese[to.linie][to.coloana],
              false,  whiteScore_, bitboards_};
    whiteScore_ = evaluationAfter(piece, to, mayPromote, kWhite);
    if (undo.captured != nullptr)
        bitboards_.lift(*undo.captured, to);
    bitboards_.lift(piece, piece.p);
    b_.move(piece, to);
    if (promotes(piece, to, mayPromote)) {
        undo.mover = b_.promote(piece, piece.Color, 'Q');
        undo.promoted = true;
    }
    bitboards_.put(*undo.mover, to);
    return undo;
}

void MoveMaker::takeBack(const Undo& undo) {
    b_.move(*undo.mover, undo.origin);
    if (undo.captured != nullptr)
        undo.captured->respawn(undo.destination, b_);
    if (undo.promoted) {
        b_.take(*undo.mover);
        undo.piece->respawn(undo.origin, b_);
        b_.discardNewest(*undo.mover);
    }
    whiteScore_ = undo.whiteScoreBefore;
    bitboards_ = undo.bitboardsBefore;
}
