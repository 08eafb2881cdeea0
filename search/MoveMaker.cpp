#include "search/MoveMaker.h"

#include <cstddef>

#include "search/Negamax.h"

namespace {

constexpr int kWhite = 1;

bool promotes(const Piesa& piece, Position to, bool mayPromote) {
    const bool lastLinie =
        (piece.Color == kWhite && to.linie == 8) || (piece.Color == -kWhite && to.linie == 1);
    return mayPromote && lastLinie && piece.kind() == 'p';
}

}  // namespace

MoveMaker::MoveMaker(Board& b) : b_(b), whiteScore_(Negamax::evaluate(b, kWhite)), squares_(b) {}

int MoveMaker::evaluation(int colour) const {
    if (colour == kWhite)
        return whiteScore_;
    if (colour == -kWhite)
        return -whiteScore_;
    return Negamax::evaluate(b_, colour);  // a colour no piece has: every piece counts against it
}

int MoveMaker::evaluationAfter(const Piesa& piece, Position to, bool mayPromote, int colour) const {
    const int whiteScore = Forecast(*this, piece, mayPromote).whiteScoreAfter(to);
    return colour == kWhite ? whiteScore : -whiteScore;
}

std::uint64_t MoveMaker::squaresOf(int colour) const {
    if (colour != kWhite && colour != -kWhite)
        return 0;
    return squares_.ofColour(colour);
}

MoveMaker::Undo MoveMaker::make(Piesa& piece, Position to, bool mayPromote) {
    Undo undo{&piece, &piece,      piece.p, to, b_.placa_piese[to.linie][to.coloana],
              false,  whiteScore_, squares_};
    whiteScore_ = evaluationAfter(piece, to, mayPromote, kWhite);
    if (undo.captured != nullptr)
        squares_.lift(*undo.captured, to);
    squares_.lift(piece, piece.p);
    b_.move(piece, to);
    if (promotes(piece, to, mayPromote)) {
        undo.mover = b_.promote(piece, piece.Color, 'Q');
        undo.promoted = true;
    }
    squares_.put(*undo.mover, to);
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
    squares_ = undo.squaresBefore;
}
