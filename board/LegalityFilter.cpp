#include "board/LegalityFilter.h"

#include <algorithm>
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
    : colour_(colour) {
    const bool onGrid = onlyKing != nullptr && onlyKing->p.chessOK() &&
                        b.placa_piese[onlyKing->p.linie][onlyKing->p.coloana] == onlyKing;
    king_ = onGrid ? onlyKing : nullptr;
    if (king_ != nullptr)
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

LegalityFilter::ForPiece LegalityFilter::forPiece(Piesa& mover) const {
    if (king_ == nullptr)
        return {mover, *this, ForPiece::Test::None};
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
