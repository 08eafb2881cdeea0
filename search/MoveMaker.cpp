#include "search/MoveMaker.h"

#include <cstddef>

#include "search/Negamax.h"

namespace {

constexpr int kWhite = 1;

// Where squares_ keeps a colour's squares.
std::size_t colourIndex(int colour) {
    return colour == kWhite ? 0 : 1;
}

std::uint64_t bitOf(Position square) {
    return std::uint64_t{1} << PieceValues::indexOf(square);
}

bool promotes(const Piesa& piece, Position to, bool mayPromote) {
    const bool lastLinie =
        (piece.Color == kWhite && to.linie == 8) || (piece.Color == -kWhite && to.linie == 1);
    return mayPromote && lastLinie && piece.kind() == 'p';
}

}  // namespace

MoveMaker::MoveMaker(Board& b) : b_(b), whiteScore_(Negamax::evaluate(b, kWhite)) {
    for (int linie = 1; linie <= 8; ++linie) {
        for (int coloana = 1; coloana <= 8; ++coloana) {
            const Piesa* piece = b.placa_piese[linie][coloana];
            if (piece != nullptr)
                squares_[colourIndex(piece->Color)] |= bitOf(piece->p);
        }
    }
}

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
    return squares_[colourIndex(colour)];
}

MoveMaker::Undo MoveMaker::make(Piesa& piece, Position to, bool mayPromote) {
    Undo undo{&piece, &piece,      piece.p, to, b_.placa_piese[to.linie][to.coloana],
              false,  whiteScore_, squares_};
    whiteScore_ = evaluationAfter(piece, to, mayPromote, kWhite);
    squares_[colourIndex(piece.Color)] ^= bitOf(piece.p) | bitOf(to);
    if (undo.captured != nullptr)
        squares_[colourIndex(undo.captured->Color)] &= ~bitOf(to);
    b_.move(piece, to);
    if (promotes(piece, to, mayPromote)) {
        undo.mover = b_.promote(piece, piece.Color, 'Q');
        undo.promoted = true;
    }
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
