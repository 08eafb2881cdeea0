#include "board/LegalityFilter.h"

#include <bit>
#include <cassert>

LegalityFilter::LegalityFilter(const Bitboards& pieces, int colour)
    : pieces_(pieces), colour_(colour) {
    assert(isColour(colour));
    const Bitboard kings = pieces.ofKind(colour, PieceKind::King);
    assert(attacks::count(kings) <= 1 && "one king per side");
    if (kings == 0)
        return;
    hasKing_ = true;
    kingSquare_ = std::countr_zero(kings);
    const Bitboard occupied = pieces.occupied();
    const Bitboard own = pieces.ofColour(colour);
    const Bitboard checkers = attacks::attackers(pieces, kingSquare_, -colour, occupied);
    // A slider aiming at the king pins a piece of the side that stands alone between them.
    std::size_t pinCount = 0;
    for (Bitboard sliders = attacks::slidersAimingAt(pieces, kingSquare_, -colour); sliders != 0;
         sliders &= sliders - 1) {
        const int slider = std::countr_zero(sliders);
        const Bitboard line = attacks::between(kingSquare_, slider);
        const Bitboard shield = line & occupied;
        if (shield != 0 && (shield & (shield - 1)) == 0 && (shield & own) != 0) {
            pinned_ |= shield;
            pins_[pinCount++] = Pin{std::countr_zero(shield), line | attacks::bitAt(slider)};
        }
    }
    if (checkers != 0) {
        inCheck_ = true;
        const bool single = (checkers & (checkers - 1)) == 0;
        checkMask_ =
            single ? checkers | attacks::between(kingSquare_, std::countr_zero(checkers)) : 0;
    }
}

LegalityFilter::Bitboard LegalityFilter::safeKingSteps(Bitboard candidates) const {
    // The king leaves its square, which may open a line behind it; a piece it takes on the
    // target attacks nothing.
    const Bitboard occupied = pieces_.occupied() & ~attacks::bitAt(kingSquare_);
    Bitboard safe = 0;
    for (; candidates != 0; candidates &= candidates - 1) {
        const int target = std::countr_zero(candidates);
        const Bitboard landing = attacks::bitAt(target);
        if ((attacks::attackers(pieces_, target, -colour_, occupied) & ~landing) == 0)
            safe |= landing;
    }
    return safe;
}
