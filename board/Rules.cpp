#include "board/Rules.h"

#include <algorithm>
#include <array>

#include "board/Board.h"
#include "board/Piesa.h"

namespace {

struct Step {
    int linie;
    int coloana;
};

constexpr std::array<Step, 4> kLines{{{0, +1}, {0, -1}, {+1, 0}, {-1, 0}}};
constexpr std::array<Step, 4> kDiagonals{{{+1, +1}, {+1, -1}, {-1, +1}, {-1, -1}}};
constexpr std::array<Step, 8> kKnightJumps{
    {{1, 2}, {1, -2}, {-1, 2}, {-1, -2}, {2, 1}, {2, -1}, {-2, 1}, {-2, -1}}};

// How many steps of -1, 0 or +1 a coordinate of 1 to 8 can take before it leaves the board.
int stepsToEdge(int coordinate, int step) {
    return step > 0 ? 8 - coordinate : step < 0 ? coordinate - 1 : 8;
}

// The first piece met going out from `from` by `step`, or nullptr at the edge of the board;
// `distance` is how many steps away it stands.
const Piesa* firstPieceOnRay(const Board& b, Position from, Step step, int& distance) {
    const int length =
        std::min(stepsToEdge(from.linie, step.linie), stepsToEdge(from.coloana, step.coloana));
    int linie = from.linie;
    int coloana = from.coloana;
    for (distance = 1; distance <= length; ++distance) {
        linie += step.linie;
        coloana += step.coloana;
        if (const Piesa* piece = b.placa_piese[linie][coloana])
            return piece;
    }
    return nullptr;
}

// Whether a pawn that stands `distance` steps from the target along `step` reaches the target
// by its own rule: diagonally forward onto a piece, straight forward onto an empty square (two
// steps from its start rank, the square between being empty, as it is when the pawn is the first
// piece on the ray).
bool pawnReaches(const Piesa& pawn, Step step, int distance, bool targetOccupied) {
    const int forward = pawn.Color;
    if (step.linie != -forward)
        return false;
    if (step.coloana != 0)
        return targetOccupied && distance == 1;
    if (targetOccupied)
        return false;
    const int startLinie = forward == 1 ? 2 : 7;
    return distance == 1 || (distance == 2 && pawn.p.linie == startLinie);
}

}  // namespace

Piesa* Rules::getKing(const Board& b, int colour) {
    for (int linie = 1; linie <= 8; ++linie) {
        for (int coloana = 1; coloana <= 8; ++coloana) {
            Piesa* piece = b.placa_piese[linie][coloana];
            if (piece != nullptr && piece->kind() == 'K' && piece->Color == colour) {
                return piece;
            }
        }
    }
    return nullptr;
}

// Rather than asking every piece of the other colour whether it reaches the king, look outward
// from the king's square: along the eight lines for the first piece in each (a rook, bishop or
// queen that slides that way, a king or a pawn next to the square), and on the eight knight
// jumps. Each such piece is then one that the plain question would have found, by the same rules
// of its kind.
bool Rules::isInCheck(const Board& b, const Piesa* king) {
    if (king == nullptr || !king->p.chessOK())
        return false;
    const Position target = king->p;
    const Piesa* occupant = b.placa_piese[target.linie][target.coloana];
    const auto attacks = [&](const Piesa* piece) {
        // No piece moves onto a square held by its own colour.
        return piece != nullptr && piece->Color != king->Color &&
               (occupant == nullptr || occupant->Color != piece->Color);
    };
    for (const bool diagonal : {false, true}) {
        const char slider = diagonal ? 'B' : 'R';
        for (const Step step : diagonal ? kDiagonals : kLines) {
            int distance = 0;
            const Piesa* piece = firstPieceOnRay(b, target, step, distance);
            if (!attacks(piece))
                continue;
            const char kind = piece->kind();
            if (kind == slider || kind == 'Q')
                return true;
            if (kind == 'K' && distance == 1)
                return true;
            if (kind == 'p' && pawnReaches(*piece, step, distance, occupant != nullptr)) {
                return true;
            }
        }
    }
    for (const Step jump : kKnightJumps) {
        const Position from(target.linie + jump.linie, target.coloana + jump.coloana);
        if (!from.chessOK())
            continue;
        const Piesa* piece = b.placa_piese[from.linie][from.coloana];
        if (attacks(piece) && piece->kind() == 'N')
            return true;
    }
    return false;
}
