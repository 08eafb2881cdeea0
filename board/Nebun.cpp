#include "board/Nebun.h"

#include <array>

#include "board/Attacks.h"
#include "board/Board.h"
#include "board/LegalityFilter.h"

namespace {

constexpr std::array<attacks::Step, 4> kRays{{{+1, +1}, {-1, -1}, {-1, +1}, {+1, -1}}};

}  // namespace

MoveList Nebun::genMoves(Board& b, const LegalityFilter& filter) {
    const LegalityFilter::ForPiece legal = filter.forPiece(*this);
    MoveList moves;
    const Position from = p;
    for (const attacks::Step ray : kRays) {
        // The ray ends at the first square the diagonal rule refuses: off the board, held by
        // the bishop's colour, or behind a piece. A square refused by the legality filter does
        // not end it: a farther square may still block a check.
        for (Position to(from.linie + ray.linie, from.coloana + ray.coloana); to.chessOK();
             to = Position(to.linie + ray.linie, to.coloana + ray.coloana)) {
            const Piesa* occupant = b.placa_piese[to.linie][to.coloana];
            if (occupant != nullptr && occupant->Color == Color)
                break;
            if (legal.allows(to, b))
                moves.push_back(to);
            if (occupant != nullptr)
                break;
        }
    }
    return moves;
}

bool Nebun::canMoveTo(Position to, const Board& b) const {
    return attacks::diagonalRule(*this, to, b);
}
