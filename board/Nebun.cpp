#include "board/Nebun.h"

#include <array>

#include "board/Board.h"
#include "board/LegalityFilter.h"
#include "board/Lines.h"

namespace {

struct Step {
    int linie;
    int coloana;
};

constexpr std::array<Step, 4> kRays{{{+1, +1}, {-1, -1}, {-1, +1}, {+1, -1}}};

}  // namespace

MoveList Nebun::genMoves(Board& b, const LegalityFilter& filter) {
    const LegalityFilter::ForPiece legal = filter.forPiece(*this, b);
    MoveList moves;
    const Position from = p;
    for (const Step ray : kRays) {
        // The ray ends at the first square the diagonal rule refuses. A square refused by the
        // legality filter does not end it: a farther square may still block a check.
        const int length = reach(*this, ray.linie, ray.coloana, b);
        for (int k = 1; k <= length; ++k) {
            const Position to(from.linie + k * ray.linie, from.coloana + k * ray.coloana);
            if (legal.allows(to, b))
                moves.push_back(to);
        }
    }
    return moves;
}

bool Nebun::canMoveTo(Position to, const Board& b) const {
    return diagonalRule(*this, to, b);
}
