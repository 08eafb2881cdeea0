#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "board/Board.h"
#include "board/Colour.h"
#include "board/Piesa.h"
#include "board/Position.h"

class Bitboards;

// Which squares the pieces reach by the geometry of their kinds, in the two forms the engine uses
// side by side:
//   - on the grid: walks along placa_piese outward from a square, for the check test, the
//     legality filter and the pieces' own tests and generators;
//   - on bitboards (one bit per square, bit Position::index()): the same questions answered by a
//     few look-ups in precomputed attack sets, for the search, which keeps the bitboards of the
//     pieces (Bitboards) up to date as it moves.
// Both take every piece to stand on the board.
namespace attacks {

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

// The step of -1, 0 or +1 each way that leads from `from` towards `to`.
constexpr Step stepTowards(Position from, Position to) {
    const auto sign = [](int v) { return (v > 0) - (v < 0); };
    return {sign(to.linie - from.linie), sign(to.coloana - from.coloana)};
}

// ---------------------------------------------------------------------------------------------
// On the grid

// How many steps of -1, 0 or +1 each way a square of the board can take and stay on the board.
constexpr int stepsToEdge(Position from, int stepLinie, int stepColoana) {
    const auto along = [](int coordinate, int step) {
        return step > 0 ? 8 - coordinate : step < 0 ? coordinate - 1 : 8;
    };
    return std::min(along(from.linie, stepLinie), along(from.coloana, stepColoana));
}

// The same for a square and a step of kLines, looked up: [Position::index()][direction].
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

// The first piece met going out from `from` along kLines[direction], starting `start` steps out;
// nullptr at the edge of the board. `distance` is how many steps from `from` it stands.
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
constexpr bool slidesAlong(PieceKind kind, Step step) {
    return kind == PieceKind::Queen ||
           kind == (step.diagonal() ? PieceKind::Bishop : PieceKind::Rook);
}

// Whether `piece`, the first piece met `distance` steps out from a target square along `step`,
// can move to the target by its kind's own rule; `targetOccupied` tells whether the target
// holds a piece (of a colour other than `piece`'s). A pawn captures diagonally forward onto a
// piece and pushes straight forward onto an empty square (two steps from its start rank, the
// square between being empty as it is for the first piece on the line); a king steps once.
inline bool reachesAlong(const Piesa& piece, Step step, int distance, bool targetOccupied) {
    const PieceKind kind = piece.kind();
    if (slidesAlong(kind, step))
        return true;
    if (kind == PieceKind::King)
        return distance == 1;
    if (kind != PieceKind::Pawn)
        return false;
    const int forward = piece.Color;
    if (step.linie != -forward)
        return false;
    if (step.diagonal())
        return targetOccupied && distance == 1;
    if (targetOccupied)
        return false;
    return distance == 1 || (distance == 2 && piece.p.linie == pawnStartRank(piece.Color));
}

// Whether a knight of a colour other than `colour` stands a knight's jump from the target and
// may land there (the target holding no piece of the knight's colour).
inline bool knightReaches(const Board& b, Position target, int colour, const Piesa* occupant) {
    for (const Step jump : kKnightJumps) {
        const Position from(target.linie + jump.linie, target.coloana + jump.coloana);
        if (!from.chessOK())
            continue;
        const Piesa* piece = b.placa_piese[from.linie][from.coloana];
        if (piece != nullptr && piece->kind() == PieceKind::Knight && piece->Color != colour &&
            (occupant == nullptr || occupant->Color != piece->Color)) {
            return true;
        }
    }
    return false;
}

// Whether some piece of a colour other than `colour` can move to the target square, by the
// rules of its kind: the first piece on each of the eight lines out from it, and the knights a
// jump away.
inline bool attackedOnGrid(const Board& b, Position target, int colour) {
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

// The two geometry rules of the sliding pieces, shared by the rook, the bishop and the queen.
// Both require the target on the board, not held by the mover's colour (so the mover's own
// square fails), and every square strictly between empty.

// Same rank or same file.
[[nodiscard]] bool lineRule(const Piesa& mover, Position to, const Board& b);
// Same diagonal.
[[nodiscard]] bool diagonalRule(const Piesa& mover, Position to, const Board& b);

// How far out from the mover, along the given step, the two rules accept squares: up to the
// first piece met, that piece's square included when it holds the other colour; 0 when none.
// The generators walk a line once this way instead of testing each square on its own.
[[nodiscard]] int reach(const Piesa& mover, int stepLinie, int stepColoana, const Board& b);

// ---------------------------------------------------------------------------------------------
// On bitboards

using Bitboard = std::uint64_t;

[[nodiscard]] constexpr Bitboard bitOf(Position square) {
    return Bitboard{1} << square.index();
}

// Whether a piece of `attacker` colour, other than one on a square of `ignored`, can move to
// `target` by the rule of its kind, where `target` holds a piece of the other colour and the
// squares of `occupied` hold pieces.
[[nodiscard]] bool attackedOnBitboards(const Bitboards& pieces, Position target, int attacker,
                                       Bitboard occupied, Bitboard ignored = 0);
// The sliding pieces of `attacker` colour that could reach `target` along their lines if
// nothing stood between (rooks and queens on its rank and file, bishops and queens on its
// diagonals).
[[nodiscard]] Bitboard slidersAimingAt(const Bitboards& pieces, Position target, int attacker);
// The squares strictly between two squares of one line; none when they share no line.
[[nodiscard]] Bitboard between(Position from, Position to);

}  // namespace attacks
