#include "board/Nebun.h"

#include <array>

#include "board/Board.h"
#include "board/Lines.h"

namespace {

struct Step {
    int linie;
    int coloana;
};

constexpr std::array<Step, 4> kRays{{{+1, +1}, {-1, -1}, {-1, +1}, {+1, -1}}};

}  // namespace

MoveList Nebun::genMoves(Board& b) {
    MoveList moves;
    const Position from = p;
    for (const Step ray : kRays) {
        for (int k = 1;; ++k) {
            const int linie = from.linie + k * ray.linie;
            const int coloana = from.coloana + k * ray.coloana;
            if (!Position::chessOK(linie, coloana)) break;
            const Position to(linie, coloana);
            if (!canMoveTo(to, b)) break;
            // A square refused by the legality filter does not end the ray: a farther square
            // may still block a check.
            addIfLegal(to, b, moves);
        }
    }
    return moves;
}

bool Nebun::canMoveTo(Position to, const Board& b) const { return diagonalRule(*this, to, b); }
