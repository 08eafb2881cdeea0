#pragma once

#include <algorithm>
#include <array>

#include "board/Board.h"
#include "board/Piesa.h"
#include "board/Position.h"

// Walking the grid outward from a square, for the check test and the legality filter: the
// eight lines, the knight's jumps, and what the first piece met on a line can reach.
namespace rays {

struct Step {
    int linie;
    int coloana;

    [[nodiscard]] constexpr bool diagonal() const { return linie != 0 && coloana != 0; }
};

// Ranks and files first, then diagonals; also the king's steps.
inline constexpr std::array<Step, 8> kLines{
    {{0, +1}, {0, -1}, {+1, 0}, {-1, 0}, {+1, +1}, {+1, -1}, {-1, +1}, {-1, -1}}};
// In the knight's candidate order.
inline constexpr std::array<Step, 8> kKnightJumps{
    {{1, 2}, {1, -2}, {-1, 2}, {-1, -2}, {2, 1}, {2, -1}, {-2, 1}, {-2, -1}}};

// How many steps of -1, 0 or +1 a coordinate can take and stay within 1 to 8 at every step (8
// when it stays put on the board). From off the board that is 0, except from just beside it,
// whence the first step leads onto it.
constexpr int stepsToEdge(int coordinate, int step) {
    if (step > 0)
        return coordinate >= 0 ? std::max(0, 8 - coordinate) : 0;
    if (step < 0)
        return coordinate <= 9 ? std::max(0, coordinate - 1) : 0;
    return coordinate >= 1 && coordinate <= 8 ? 8 : 0;
}

// How many steps of -1, 0 or +1 each way a square can take and stay on the board at every step:
// a walk out from it that tests each square for the board stops after as many.
constexpr int stepsToEdge(Position from, int stepLinie, int stepColoana) {
    return std::min(stepsToEdge(from.linie, stepLinie), stepsToEdge(from.coloana, stepColoana));
}

// The same for a square and a step of kLines, looked up: [square][direction], square a1 = 0,
// b1 = 1, ..., h8 = 63.
inline constexpr auto kLengths = [] {
    std::array<std::array<int, kLines.size()>, 64> lengths{};
    for (int square = 0; square < 64; ++square) {
        for (std::size_t d = 0; d < kLines.size(); ++d) {
            lengths[static_cast<std::size_t>(square)][d] =
                stepsToEdge(Position::fromIndex(square), kLines[d].linie, kLines[d].coloana);
        }
    }
    return lengths;
}();

// Where a step stands in kLines.
constexpr std::size_t directionOf(Step step) {
    std::size_t d = 0;
    while (kLines[d].linie != step.linie || kLines[d].coloana != step.coloana)
        ++d;
    return d;
}

// The first piece met going out from `from` (on the board) along kLines[direction], starting
// `start` steps out; nullptr at the edge of the board. `distance` is how many steps from `from`
// it stands.
inline const Piesa* firstPiece(const Board& b, Position from, std::size_t direction, int& distance,
                               int start = 1) {
    const Step step = kLines[direction];
    const int length = kLengths[static_cast<std::size_t>(from.index())][direction];
    int linie = from.linie + start * step.linie;
    int coloana = from.coloana + start * step.coloana;
    for (distance = start; distance <= length; ++distance) {
        if (const Piesa* piece = b.placa_piese[linie][coloana])
            return piece;
        linie += step.linie;
        coloana += step.coloana;
    }
    return nullptr;
}

// Whether a piece of this kind slides along lines of this step.
constexpr bool slidesAlong(char kind, Step step) {
    return kind == 'Q' || kind == (step.diagonal() ? 'B' : 'R');
}

// Whether `piece`, the first piece met `distance` steps out from a target square along `step`,
// can move to the target by its kind's own rule; `targetOccupied` tells whether the target
// holds a piece (of a colour other than `piece`'s). A pawn captures diagonally forward onto a
// piece and pushes straight forward onto an empty square (two steps from its start rank, the
// square between being empty as it is for the first piece on the line); a king steps once.
inline bool reachesAlong(const Piesa& piece, Step step, int distance, bool targetOccupied) {
    const char kind = piece.kind();
    if (slidesAlong(kind, step))
        return true;
    if (kind == 'K')
        return distance == 1;
    if (kind != 'p')
        return false;
    const int forward = piece.Color;
    if (step.linie != -forward)
        return false;
    if (step.diagonal())
        return targetOccupied && distance == 1;
    if (targetOccupied)
        return false;
    const int startLinie = forward == 1 ? 2 : 7;
    return distance == 1 || (distance == 2 && piece.p.linie == startLinie);
}

// Whether a knight of a colour other than `colour` stands a knight's jump from the target and
// may land there (the target holding no piece of the knight's colour).
inline bool knightReaches(const Board& b, Position target, int colour, const Piesa* occupant) {
    for (const Step jump : kKnightJumps) {
        const Position from(target.linie + jump.linie, target.coloana + jump.coloana);
        if (!from.chessOK())
            continue;
        const Piesa* piece = b.placa_piese[from.linie][from.coloana];
        if (piece != nullptr && piece->kind() == 'N' && piece->Color != colour &&
            (occupant == nullptr || occupant->Color != piece->Color)) {
            return true;
        }
    }
    return false;
}

// Whether some piece of a colour other than `colour` can move to the target square, by the
// rules of its kind: the first piece on each of the eight lines out from it, and the knights a
// jump away.
inline bool attacked(const Board& b, Position target, int colour) {
    const Piesa* occupant = b.placa_piese[target.linie][target.coloana];
    for (std::size_t direction = 0; direction < kLines.size(); ++direction) {
        int distance = 0;
        const Piesa* piece = firstPiece(b, target, direction, distance);
        // No piece moves onto a square held by its own colour.
        if (piece == nullptr || piece->Color == colour ||
            (occupant != nullptr && occupant->Color == piece->Color)) {
            continue;
        }
        if (reachesAlong(*piece, kLines[direction], distance, occupant != nullptr))
            return true;
    }
    return knightReaches(b, target, colour, occupant);
}

}  // namespace rays
