#include "board/Pion.h"

#include <array>
#include <cstdlib>

#include "board/Board.h"
#include "board/LegalityFilter.h"

MoveList Pion::genMoves(Board& b, const LegalityFilter& filter) {
    const LegalityFilter::ForPiece legal = filter.forPiece(*this, b);
    MoveList moves;
    const Position from = p;
    const int forward = Color;
    // Captures first (towards the a-file, then the h-file), then the single and double push.
    const std::array<int, 4> stepLinie{forward, forward, forward, 2 * forward};
    constexpr std::array<int, 4> kStepColoana{-1, +1, 0, 0};
    for (std::size_t i = 0; i < stepLinie.size(); ++i) {
        const Position to(from.linie + stepLinie[i], from.coloana + kStepColoana[i]);
        if (canMoveTo(to, b) && legal.allows(to, b))
            moves.push_back(to);
    }
    return moves;
}

bool Pion::canMoveTo(Position to, const Board& b) const {
    if (!to.chessOK())
        return false;
    const int forward = Color;
    const Piesa* occupant = b.placa_piese[to.linie][to.coloana];
    if (occupant != nullptr) {
        return std::abs(to.coloana - p.coloana) == 1 && occupant->Color != Color &&
               to.linie == p.linie + forward;
    }
    if (to.coloana != p.coloana)
        return false;
    if (to.linie == p.linie + forward)
        return true;
    const int startLinie = forward == 1 ? 2 : 7;
    return p.linie == startLinie && to.linie == p.linie + 2 * forward &&
           b.placa_piese[p.linie + forward][p.coloana] == nullptr;
}
