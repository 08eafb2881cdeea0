#include "board/Rege.h"

#include <array>
#include <cstdlib>

#include "board/Board.h"
#include "board/LegalityFilter.h"

namespace {

// The rank step takes these in the outer loop and the file step in the inner loop.
constexpr std::array<int, 3> kSteps{0, -1, +1};

}  // namespace

MoveList Rege::genMoves(Board& b, const LegalityFilter& filter) {
    const LegalityFilter::ForPiece legal = filter.forPiece(*this);
    MoveList moves;
    const Position from = p;
    for (const int stepLinie : kSteps) {
        for (const int stepColoana : kSteps) {
            if (stepLinie == 0 && stepColoana == 0)
                continue;
            const Position to(from.linie + stepLinie, from.coloana + stepColoana);
            if (!to.chessOK())
                continue;
            const Piesa* occupant = b.getPieceOnPosition(to);
            if ((occupant == nullptr || occupant->Color != Color) && legal.allows(to, b)) {
                moves.push_back(to);
            }
        }
    }
    return moves;
}

bool Rege::canMoveTo(Position to, const Board& b) const {
    if (!to.chessOK())
        return false;
    if (std::abs(p.linie - to.linie) > 1 || std::abs(p.coloana - to.coloana) > 1)
        return false;
    const Piesa* occupant = b.placa_piese[to.linie][to.coloana];
    return occupant == nullptr || occupant->Color != Color;
}

bool Rege::smallCastling(Board& b) {
    return castle(b, +2, +3);
}

bool Rege::bigCastling(Board& b) {
    return castle(b, -2, -4);
}

bool Rege::castle(Board& b, int kingStep, int rookDistance) {
    const Position from = p;
    Piesa* rook = b.getPieceOnCoord(from.linie, from.coloana + rookDistance);
    if (rook == nullptr || rook->kind() != PieceKind::Rook)
        return false;
    const int direction = kingStep > 0 ? 1 : -1;
    // The king moves first; either move may do nothing when its square holds a piece of
    // the mover's own colour, and either may capture. Nothing is tested.
    b.move(*this, Position(from.linie, from.coloana + kingStep));
    b.move(*rook, Position(from.linie, from.coloana + direction));
    return true;
}
