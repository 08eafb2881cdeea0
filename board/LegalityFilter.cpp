#include "board/LegalityFilter.h"

#include <algorithm>
#include <cstdlib>

#include "board/Board.h"
#include "board/Piesa.h"
#include "board/Rules.h"

namespace {

int sign(int v) {
    return (v > 0) - (v < 0);
}

// Whether a piece of this kind slides along a line with these steps (a rank or file when one of
// them is 0, else a diagonal).
bool slidesAlong(char kind, int stepLinie, int stepColoana) {
    const bool diagonal = stepLinie != 0 && stepColoana != 0;
    return kind == 'Q' || kind == (diagonal ? 'B' : 'R');
}

// The first piece on the line out from `from` by the step, the one on `passed` aside, or
// nullptr at the edge; `distance` is how many steps away it stands.
const Piesa* firstPiecePassing(const Board& b, Position from, int stepLinie, int stepColoana,
                               Position passed, int& distance) {
    int linie = from.linie + stepLinie;
    int coloana = from.coloana + stepColoana;
    for (distance = 1; Position::chessOK(linie, coloana); ++distance) {
        const Piesa* piece = b.placa_piese[linie][coloana];
        if (piece != nullptr && Position(linie, coloana) != passed)
            return piece;
        linie += stepLinie;
        coloana += stepColoana;
    }
    return nullptr;
}

// The trial move as the plain filter makes it, with the king that `kingAfter` names tested while
// the move stands. The piece on the target is lifted off the grid only (it keeps its square and
// its set), so the move is no capture and touches no set.
template <typename KingAfter>
bool attackedAfterTrial(Piesa& mover, Position to, Board& b, KingAfter kingAfter) {
    Piesa* captured = b.cell(to);
    b.cell(to) = nullptr;
    const Position origin = mover.p;
    b.move(mover, to);
    const bool attacked = Rules::isInCheck(b, kingAfter());
    b.move(mover, origin);
    if (captured != nullptr)
        captured->spawn(to, b);
    return attacked;
}

}  // namespace

LegalityFilter::LegalityFilter(const Board& b, int colour) : colour_(colour) {
    for (int linie = 1; linie <= 8; ++linie) {
        for (int coloana = 1; coloana <= 8; ++coloana) {
            const Piesa* piece = b.placa_piese[linie][coloana];
            if (piece == nullptr || piece->kind() != 'K' || piece->Color != colour)
                continue;
            if (king_ != nullptr) {
                severalKings_ = true;
                break;
            }
            king_ = piece;
        }
    }
    inCheck_ = Rules::isInCheck(b, king_);
}

LegalityFilter::LegalityFilter(const Board& b, int colour, const Piesa* onlyKing)
    : colour_(colour) {
    const bool onGrid = onlyKing != nullptr && onlyKing->p.chessOK() &&
                        b.placa_piese[onlyKing->p.linie][onlyKing->p.coloana] == onlyKing;
    king_ = onGrid ? onlyKing : nullptr;
    inCheck_ = Rules::isInCheck(b, king_);
}

LegalityFilter::ForPiece LegalityFilter::forPiece(Piesa& mover, const Board& b) const {
    if (king_ == nullptr)
        return {mover, *this, ForPiece::Test::None};
    if (inCheck_ || mover.kind() == 'K')
        return {mover, *this, ForPiece::Test::TrialMove};

    // Only a line from the king through the mover's square can open. The first piece on it
    // beyond the mover pins the mover if it is an enemy sliding along that line. (Such an enemy
    // cannot stand between the king and the mover: the king would be in check.)
    const Position kingSquare = king_->p;
    const Position from = mover.p;
    const int dl = from.linie - kingSquare.linie;
    const int dc = from.coloana - kingSquare.coloana;
    const bool onLine = dl == 0 || dc == 0 || std::abs(dl) == std::abs(dc);
    if (!onLine)
        return {mover, *this, ForPiece::Test::None};
    const int stepLinie = sign(dl);
    const int stepColoana = sign(dc);
    int distance = 0;
    const Piesa* pinner = firstPiecePassing(b, kingSquare, stepLinie, stepColoana, from, distance);
    if (pinner == nullptr || pinner->Color == colour_ ||
        !slidesAlong(pinner->kind(), stepLinie, stepColoana)) {
        return {mover, *this, ForPiece::Test::None};
    }
    ForPiece pinned(mover, *this, ForPiece::Test::StayOnPinLine);
    pinned.pinStepLinie_ = stepLinie;
    pinned.pinStepColoana_ = stepColoana;
    pinned.pinDistance_ = distance;
    return pinned;
}

bool LegalityFilter::ForPiece::allowsAfterTest(Position to, Board& b) const {
    switch (test_) {
        case Test::None:
            return true;
        case Test::StayOnPinLine: {
            const Position kingSquare = filter_.king_->p;
            const int dl = to.linie - kingSquare.linie;
            const int dc = to.coloana - kingSquare.coloana;
            const int steps = std::max(std::abs(dl), std::abs(dc));
            return steps >= 1 && steps <= pinDistance_ && dl == steps * pinStepLinie_ &&
                   dc == steps * pinStepColoana_;
        }
        case Test::TrialMove:
            return !filter_.kingAttackedAfterTrial(mover_, to, b);
    }
    return false;
}

const Piesa* LegalityFilter::kingAfterMoving(const Piesa& mover, const Board& b) const {
    if (mover.kind() != 'K')
        return king_;
    // A king that moves is found on its new square, unless another king of its colour comes
    // first in the scan.
    return severalKings_ ? Rules::getKing(b, colour_) : &mover;
}

bool LegalityFilter::kingAttackedAfterTrial(Piesa& mover, Position to, Board& b) const {
    return attackedAfterTrial(mover, to, b, [&] { return kingAfterMoving(mover, b); });
}

bool LegalityFilter::exposesKingByTrial(Piesa& mover, Position to, Board& b) {
    if (!Board::inGrid(to.linie, to.coloana))
        return false;
    return attackedAfterTrial(mover, to, b, [&] { return Rules::getKing(b, mover.Color); });
}
