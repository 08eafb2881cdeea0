#include "board/LegalityFilter.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstdlib>

#include "board/Attacks.h"
#include "board/Board.h"
#include "board/Piesa.h"
#include "board/Rules.h"

namespace {

using attacks::Bitboard;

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

// The filter watches a single king: no board of the engine has two of one colour.
[[maybe_unused]] bool atMostOneKing(const Board& b, int colour) {
    int kings = 0;
    b.forEachPiece([&](const Piesa& piece) {
        kings += piece.kind() == PieceKind::King && piece.Color == colour ? 1 : 0;
    });
    return kings <= 1;
}

}  // namespace

LegalityFilter::LegalityFilter(const Board& b, int colour)
    : colour_(colour), king_(Rules::getKing(b, colour)) {
    assert(isColour(colour) && atMostOneKing(b, colour));
    if (king_ != nullptr)
        lookOutFromKing(b);
}

LegalityFilter::LegalityFilter(const Board& b, int colour, const Piesa* king,
                               const Bitboards& pieces)
    : colour_(colour), bitboards_(&pieces), king_(ifOnGrid(king, b)) {
    assert(isColour(colour) && atMostOneKing(b, colour));
    if (king_ != nullptr)
        lookUpFromKing(b);
}

// The same look as Rules::isInCheck, which also notes, where the first piece on a line is the
// side's own, whether an enemy sliding along that line comes next.
void LegalityFilter::lookOutFromKing(const Board& b) {
    const Position kingSquare = king_->p;
    for (std::size_t direction = 0; direction < attacks::kLines.size(); ++direction) {
        const attacks::Step step = attacks::kLines[direction];
        int distance = 0;
        const Piesa* first = attacks::firstPiece(b, kingSquare, direction, distance);
        if (first == nullptr)
            continue;
        if (first->Color != colour_) {
            inCheck_ = inCheck_ || attacks::reachesAlong(*first, step, distance, true);
            continue;
        }
        int pinnerDistance = 0;
        const Piesa* behind =
            attacks::firstPiece(b, kingSquare, direction, pinnerDistance, distance + 1);
        if (behind != nullptr && behind->Color != colour_ &&
            attacks::slidesAlong(behind->kind(), step)) {
            pins_[static_cast<std::size_t>(pinCount_++)] =
                Pin{first, step.linie, step.coloana, pinnerDistance};
        }
    }
    inCheck_ = inCheck_ || attacks::knightReaches(b, kingSquare, colour_, king_);
}

// Check: some enemy piece reaches the king's square. Pin: exactly one piece stands between the
// king and an enemy piece sliding along their common line, and it is the side's own.
void LegalityFilter::lookUpFromKing(const Board& b) {
    const Position kingSquare = king_->p;
    const Bitboard occupied = bitboards_->occupied();
    inCheck_ = attacks::attackedOnBitboards(*bitboards_, kingSquare, -colour_, occupied);
    if (inCheck_)
        return;  // every move is then tested on its own, pins or not
    const Bitboard own = bitboards_->ofColour(colour_);
    for (Bitboard sliders = attacks::slidersAimingAt(*bitboards_, kingSquare, -colour_);
         sliders != 0; sliders &= sliders - 1) {
        const Position pinner = Position::fromIndex(std::countr_zero(sliders));
        const Bitboard shield = attacks::between(kingSquare, pinner) & occupied;
        if (shield == 0 || (shield & (shield - 1)) != 0 || (shield & own) == 0)
            continue;
        const Position shieldSquare = Position::fromIndex(std::countr_zero(shield));
        const attacks::Step step = attacks::stepTowards(kingSquare, pinner);
        const int distance = std::max(std::abs(pinner.linie - kingSquare.linie),
                                      std::abs(pinner.coloana - kingSquare.coloana));
        pins_[static_cast<std::size_t>(pinCount_++)] =
            Pin{b.placa_piese[shieldSquare.linie][shieldSquare.coloana], step.linie, step.coloana,
                distance};
    }
}

bool LegalityFilter::kingAttackedAfter(const Piesa& mover, Position to) const {
    // The mover leaves its square and stands on `to`; a piece it captures there attacks nothing.
    const Bitboard landing = attacks::bitOf(to);
    const Bitboard occupied = (bitboards_->occupied() & ~attacks::bitOf(mover.p)) | landing;
    const Position kingSquare = &mover == king_ ? to : king_->p;
    return attacks::attackedOnBitboards(*bitboards_, kingSquare, -colour_, occupied, landing);
}

LegalityFilter::ForPiece LegalityFilter::forPiece(Piesa& mover) const {
    if (king_ == nullptr)
        return {mover, *this, ForPiece::Test::None};
    if (inCheck_ || mover.kind() == PieceKind::King) {
        return {
            mover, *this,
            bitboards_ != nullptr ? ForPiece::Test::LookUpBitboards : ForPiece::Test::TrialMove};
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
        case Test::LookUpBitboards:
            return !filter_.kingAttackedAfter(mover_, to);
    }
    return false;
}

bool LegalityFilter::kingAttackedAfterTrial(Piesa& mover, Position to, Board& b) const {
    if (mover.kind() == PieceKind::King) {
        // The king is the one tested, on its new square: only the grid matters to the test,
        // so the trial needs no more than the two cells.
        Piesa* captured = b.cell(to);
        const Position origin = mover.p;
        b.cell(to) = &mover;
        b.cell(origin) = nullptr;
        const bool attacked = attacks::attackedOnGrid(b, to, mover.Color);
        b.cell(origin) = &mover;
        b.cell(to) = captured;
        return attacked;
    }
    return attackedAfterTrial(mover, to, b, [this] { return king_; });
}

bool LegalityFilter::exposesKingByTrial(Piesa& mover, Position to, Board& b) {
    if (!Board::inGrid(to.linie, to.coloana))
        return false;
    return attackedAfterTrial(mover, to, b, [&] { return Rules::getKing(b, mover.Color); });
}
