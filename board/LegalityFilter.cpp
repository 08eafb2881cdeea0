#include "board/LegalityFilter.h"

#include <algorithm>
#include <bit>
#include <cstdlib>

#include "board/Board.h"
#include "board/Piesa.h"
#include "board/Rays.h"
#include "board/Rules.h"

namespace {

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

// The king, if it stands on the grid; nullptr when it has been captured (or there is none).
const Piesa* ifOnGrid(const Piesa* king, const Board& b) {
    const bool onGrid = king != nullptr && king->p.chessOK() &&
                        b.placa_piese[king->p.linie][king->p.coloana] == king;
    return onGrid ? king : nullptr;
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
    if (king_ != nullptr && !severalKings_)
        lookOutFromKing(b);
}

LegalityFilter::LegalityFilter(const Board& b, int colour, const Piesa* onlyKing)
    : colour_(colour), king_(ifOnGrid(onlyKing, b)) {
    if (king_ != nullptr)
        lookOutFromKing(b);
}

LegalityFilter::LegalityFilter(const Board& b, int colour, const Piesa* onlyKing,
                               const PieceSquares& squares)
    : colour_(colour), king_(ifOnGrid(onlyKing, b)) {
    if (squares.twoColours() && (colour == 1 || colour == -1))
        squares_ = &squares;
    if (king_ == nullptr)
        return;
    if (squares_ != nullptr)
        lookUpFromKing(b);
    else
        lookOutFromKing(b);
}

// The same look as Rules::isInCheck, which also notes, where the first piece on a line is the
// side's own, whether an enemy sliding along that line comes next.
void LegalityFilter::lookOutFromKing(const Board& b) {
    const Position kingSquare = king_->p;
    for (std::size_t direction = 0; direction < rays::kLines.size(); ++direction) {
        const rays::Step step = rays::kLines[direction];
        int distance = 0;
        const Piesa* first = rays::firstPiece(b, kingSquare, direction, distance);
        if (first == nullptr)
            continue;
        if (first->Color != colour_) {
            inCheck_ = inCheck_ || rays::reachesAlong(*first, step, distance, true);
            continue;
        }
        int pinnerDistance = 0;
        const Piesa* behind =
            rays::firstPiece(b, kingSquare, direction, pinnerDistance, distance + 1);
        if (behind != nullptr && behind->Color != colour_ &&
            rays::slidesAlong(behind->kind(), step)) {
            pins_[static_cast<std::size_t>(pinCount_++)] =
                Pin{first, step.linie, step.coloana, pinnerDistance};
        }
    }
    inCheck_ = inCheck_ || rays::knightReaches(b, kingSquare, colour_, king_);
}

// Check: some enemy piece reaches the king's square. Pin: exactly one piece stands between the
// king and an enemy piece sliding along their common line, and it is the side's own.
void LegalityFilter::lookUpFromKing(const Board& b) {
    const Position kingSquare = king_->p;
    const PieceSquares::Squares occupied = squares_->occupied();
    inCheck_ = squares_->attacked(kingSquare, -colour_, occupied);
    if (inCheck_)
        return;  // every move is then tested on its own, pins or not
    const PieceSquares::Squares own = squares_->ofColour(colour_);
    for (PieceSquares::Squares sliders = squares_->slidersAimingAt(kingSquare, -colour_);
         sliders != 0; sliders &= sliders - 1) {
        const Position pinner = PieceSquares::squareOf(std::countr_zero(sliders));
        const PieceSquares::Squares shield = PieceSquares::between(kingSquare, pinner) & occupied;
        if (shield == 0 || (shield & (shield - 1)) != 0 || (shield & own) == 0)
            continue;
        const Position shieldSquare = PieceSquares::squareOf(std::countr_zero(shield));
        const int dl = pinner.linie - kingSquare.linie;
        const int dc = pinner.coloana - kingSquare.coloana;
        pins_[static_cast<std::size_t>(pinCount_++)] =
            Pin{b.placa_piese[shieldSquare.linie][shieldSquare.coloana], (dl > 0) - (dl < 0),
                (dc > 0) - (dc < 0), std::max(std::abs(dl), std::abs(dc))};
    }
}

bool LegalityFilter::kingAttackedAfter(const Piesa& mover, Position to) const {
    // The mover leaves its square and stands on `to`; a piece it captures there attacks nothing.
    const PieceSquares::Squares landing = PieceSquares::bitOf(to);
    const PieceSquares::Squares occupied =
        (squares_->occupied() & ~PieceSquares::bitOf(mover.p)) | landing;
    const Position kingSquare = &mover == king_ ? to : king_->p;
    return squares_->attacked(kingSquare, -colour_, occupied, landing);
}

LegalityFilter::ForPiece LegalityFilter::forPiece(Piesa& mover) const {
    if (king_ == nullptr)
        return {mover, *this, ForPiece::Test::None};
    if (squares_ != nullptr && (inCheck_ || mover.kind() == 'K'))
        return {mover, *this, ForPiece::Test::LookUpSquares};
    if (inCheck_ || severalKings_ || mover.kind() == 'K') {
        return {mover, *this, ForPiece::Test::TrialMove};
    }
    // With the king not in check, only a line from the king through the mover's square can
    // open, and only a pinned piece can open one.
    for (int i = 0; i < pinCount_; ++i) {
        const Pin& pin = pins_[static_cast<std::size_t>(i)];
        if (pin.piece != &mover)
            continue;
        ForPiece pinned(mover, *this, ForPiece::Test::StayOnPinLine);
        pinned.pinStepLinie_ = pin.stepLinie;
        pinned.pinStepColoana_ = pin.stepColoana;
        pinned.pinDistance_ = pin.pinnerDistance;
        return pinned;
    }
    return {mover, *this, ForPiece::Test::None};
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
        case Test::LookUpSquares:
            return !filter_.kingAttackedAfter(mover_, to);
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
    if (mover.kind() == 'K' && !severalKings_) {
        // The king is the one tested, on its new square: only the grid matters to the test,
        // so the trial needs no more than the two cells.
        Piesa* captured = b.cell(to);
        const Position origin = mover.p;
        b.cell(to) = &mover;
        b.cell(origin) = nullptr;
        const bool attacked = rays::attacked(b, to, mover.Color);
        b.cell(origin) = &mover;
        b.cell(to) = captured;
        return attacked;
    }
    return attackedAfterTrial(mover, to, b, [&] { return kingAfterMoving(mover, b); });
}

bool LegalityFilter::exposesKingByTrial(Piesa& mover, Position to, Board& b) {
    if (!Board::inGrid(to.linie, to.coloana))
        return false;
    return attackedAfterTrial(mover, to, b, [&] { return Rules::getKing(b, mover.Color); });
}
