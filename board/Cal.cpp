#include "board/Cal.h"

#include <array>
#include <cstdlib>

#include "board/Board.h"
#include "board/LegalityFilter.h"

namespace {

constexpr std::array<int, 8> kStepLinie{1, 1, -1, -1, 2, 2, -2, -2};
constexpr std::array<int, 8> kStepColoana{2, -2, 2, -2, 1, -1, 1, -1};

}  // namespace

MoveList Cal::genMoves(Board& b, const LegalityFilter& filter) {
    const LegalityFilter::ForPiece legal = filter.forPiece(*this);
    MoveList moves;
    const Position from = p;
    for (std::size_t i = 0; i < kStepLinie.size(); ++i) {
        const Position to(from.linie + kStepLinie[i], from.coloana + kStepColoana[i]);
        if (!to.chessOK())
            continue;
        // canMoveTo for a knight's step: the target not held by the knight's own colour.
        const Piesa* occupant = b.placa_piese[to.linie][to.coloana];
        if ((occupant == nullptr || occupant->Color != Color) && legal.allows(to, b))
            moves.push_back(to);
    }
    return moves;
}

bool Cal::canMoveTo(Position to, const Board& b) const {
    if (!to.chessOK())
        return false;
    const Piesa* occupant = b.placa_piese[to.linie][to.coloana];
    if (occupant != nullptr && occupant->Color == Color)
        return false;
    const int dl = std::abs(p.linie - to.linie);
    const int dc = std::abs(p.coloana - to.coloana);
    return (dc == 2 && dl == 1) || (dc == 1 && dl == 2);
}
