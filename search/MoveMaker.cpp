#include "search/MoveMaker.h"

#include "board/Board.h"
#include "board/Piesa.h"
#include "search/Negamax.h"

namespace {

constexpr int kWhite = 1;

// +1 for a piece that counts for White in the evaluation, -1 for any other.
int whiteSign(const Piesa& piece) {
    return piece.Color == kWhite ? 1 : -1;
}

// What the evaluation adds for a piece of this kind and colour on the square: its material and
// its table value.
int valueOn(char kind, int colour, Position square) {
    return Negamax::materialValue(kind) +
           Negamax::evalPos(kind, colour, square.linie, square.coloana);
}

bool promotes(const Piesa& piece, Position to, bool mayPromote) {
    const bool lastLinie =
        (piece.Color == kWhite && to.linie == 8) || (piece.Color == -kWhite && to.linie == 1);
    return mayPromote && lastLinie && piece.kind() == 'p';
}

}  // namespace

MoveMaker::MoveMaker(Board& b) : b_(b), whiteScore_(Negamax::evaluate(b, kWhite)) {}

int MoveMaker::evaluation(int colour) const {
    if (colour == kWhite)
        return whiteScore_;
    if (colour == -kWhite)
        return -whiteScore_;
    return Negamax::evaluate(b_, colour);  // a colour no piece has: every piece counts against it
}

int MoveMaker::evaluationAfter(const Piesa& piece, Position to, bool mayPromote, int colour) const {
    const Piesa* captured = b_.placa_piese[to.linie][to.coloana];
    const int whiteScore =
        whiteScore_ + whiteScoreChange(piece, to, captured, promotes(piece, to, mayPromote));
    return colour == kWhite ? whiteScore : -whiteScore;
}

int MoveMaker::whiteScoreChange(const Piesa& piece, Position to, const Piesa* captured,
                                bool promotes) const {
    const char kind = piece.kind();
    int change = valueOn(kind, piece.Color, to) - valueOn(kind, piece.Color, piece.p);
    if (promotes)
        change += valueOn('Q', piece.Color, to) - valueOn(kind, piece.Color, to);
    change *= whiteSign(piece);
    if (captured != nullptr) {
        change -= whiteSign(*captured) * valueOn(captured->kind(), captured->Color, to);
    }
    return change;
}

MoveMaker::Undo MoveMaker::make(Piesa& piece, Position to, bool mayPromote) {
    Undo undo{&piece, &piece,     piece.p, to, b_.placa_piese[to.linie][to.coloana],
              false,  whiteScore_};
    const bool promoting = promotes(piece, to, mayPromote);
    whiteScore_ += whiteScoreChange(piece, to, undo.captured, promoting);
    b_.move(piece, to);
    if (promoting) {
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
}
