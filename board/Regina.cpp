#include "board/Regina.h"

#include <array>

#include "board/Attacks.h"
#include "board/Board.h"
#include "board/LegalityFilter.h"

namespace {

// The directions of each ring: the rank step from 0, +1, -1 in the outer place and the file step
// in the inner.
constexpr std::array<attacks::Step, 8> kDirections{
    {{0, +1}, {0, -1}, {+1, 0}, {+1, +1}, {+1, -1}, {-1, 0}, {-1, +1}, {-1, -1}}};
// The ring at whose end the list holds more than this many squares is the last one walked.
constexpr std::size_t kRingCutOff = 5;

}  // namespace

MoveList Regina::genMoves(Board& b, const LegalityFilter& filter) {
    const LegalityFilter::ForPiece legal = filter.forPiece(*this);
    // A square at distance d in a direction passes the line or diagonal rule exactly when the
    // squares before it in that direction are empty and it is not held by the queen's colour;
    // so each direction stays open up to the ring that meets its first piece, or the edge.
    const Position from = p;
    std::array<int, kDirections.size()> lastRing{};
    for (std::size_t i = 0; i < kDirections.size(); ++i)
        lastRing[i] = attacks::stepsToEdge(from, kDirections[i].linie, kDirections[i].coloana);
    MoveList moves;
    for (int distance = 1; distance <= 8; ++distance) {
        for (std::size_t i = 0; i < kDirections.size(); ++i) {
            if (distance > lastRing[i])
                continue;
            const Position to(from.linie + distance * kDirections[i].linie,
                              from.coloana + distance * kDirections[i].coloana);
            const Piesa* occupant = b.placa_piese[to.linie][to.coloana];
            if (occupant != nullptr)
                lastRing[i] = distance;
            if (occupant != nullptr && occupant->Color == Color)
                continue;
            if (legal.allows(to, b))
                moves.push_back(to);
        }
        if (moves.size() > kRingCutOff)
            break;
    }
    return moves;
}

bool Regina::canMoveTo(Position to, const Board& b) const {
    return canMoveToRook(to, b) || canMoveToBish(to, b);
}

bool Regina::canMoveToRook(Position to, const Board& b) const {
    return attacks::lineRule(*this, to, b);
}

bool Regina::canMoveToBish(Position to, const Board& b) const {
    return attacks::diagonalRule(*this, to, b);
}
