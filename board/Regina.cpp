#include "board/Regina.h"

#include <array>

#include "board/Board.h"
#include "board/Lines.h"

namespace {

// Each ring takes the rank step from these in the outer place and the file step in the inner.
constexpr std::array<int, 3> kSteps{0, +1, -1};
// The ring at whose end the list holds more than this many squares is the last one walked.
constexpr std::size_t kRingCutOff = 5;

}  // namespace

MoveList Regina::genMoves(Board& b) {
    MoveList moves;
    const Position from = p;
    for (int distance = 1; distance <= 8; ++distance) {
        for (const int stepLinie : kSteps) {
            for (const int stepColoana : kSteps) {
                if (stepLinie == 0 && stepColoana == 0) continue;
                const Position to(from.linie + distance * stepLinie,
                                  from.coloana + distance * stepColoana);
                // Nothing carries over between rings: a blocked direction is simply tried
                // again, and refused again, at the next distance.
                if (canMoveToRook(to, b) || canMoveToBish(to, b)) addIfLegal(to, b, moves);
            }
        }
        if (moves.size() > kRingCutOff) break;
    }
    return moves;
}

bool Regina::canMoveTo(Position to, const Board& b) const {
    return canMoveToRook(to, b) || canMoveToBish(to, b);
}

bool Regina::canMoveToRook(Position to, const Board& b) const { return lineRule(*this, to, b); }

bool Regina::canMoveToBish(Position to, const Board& b) const { return diagonalRule(*this, to, b); }
