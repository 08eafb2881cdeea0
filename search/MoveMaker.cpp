#include "search/MoveMaker.h"

#include "search/Negamax.h"

MoveMaker::MoveMaker(Board& b) : b_(b), whiteScore_(Negamax::evaluate(b, kWhite)), bitboards_(b) {}

int MoveMaker::evaluationAfter(const Piesa& piece, Position to, int colour) const {
    const int whiteScore = Forecast(*this, piece).whiteScoreAfter(to);
    return colour == kWhite ? whiteScore : -whiteScore;
}

MoveMaker::Undo MoveMaker::make(Piesa& piece, Position to) {
    Undo undo{&piece,      &piece,    piece.p, to, b_.placa_piese[to.linie][to.coloana],
              whiteScore_, bitboards_};
    const Forecast forecast(*this, piece);
    whiteScore_ = forecast.whiteScoreAfter(to);
    if (undo.captured != nullptr)
        bitboards_.lift(*undo.captured, to);
    bitboards_.lift(piece, piece.p);
    b_.move(piece, to);
    if (forecast.promotesOn(to))
        undo.mover = b_.promote(piece, piece.Color, 'Q');
    bitboards_.put(*undo.mover, to);
    return undo;
}

void MoveMaker::takeBack(const Undo& undo) {
    b_.move(*undo.mover, undo.origin);
    if (undo.captured != nullptr)
        undo.captured->respawn(undo.destination, b_);
    if (undo.mover != undo.piece) {  // promoted
        b_.take(*undo.mover);
        undo.piece->respawn(undo.origin, b_);
        b_.discardNewest(*undo.mover);
    }
    whiteScore_ = undo.whiteScoreBefore;
    bitboards_ = undo.bitboardsBefore;
}
