#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

#include "board/Colour.h"
#include "board/PieceKind.h"
#include "board/Position.h"

class Board;
class Bitboards;

// The geometry of the piece kinds, written once: the eight directions, the knight's jumps and the
// pawn's steps, and the squares that each kind reaches by them. Everything that asks where a
// piece can go reads it from here: the kinds' reach tests on the grid (canMoveTo), their move
// generators, and the attack test on which the legality filter and the check test rest.
//
// Bitboards hold one bit per square, bit Position::index(), so that taking them lowest first
// is the order of a scan of the grid.
namespace attacks {

using Bitboard = std::uint64_t;

struct Step {
    int linie;
    int coloana;
};

// The eight directions of the sliding pieces and of the king's steps. Each kind walks them in
// an order of its own, kept with the kind; this table's order is the queen's.
enum Direction : std::uint8_t { Right, Left, Up, UpRight, UpLeft, Down, DownRight, DownLeft };
inline constexpr std::size_t kDirectionCount = 8;
inline constexpr std::array<Step, kDirectionCount> kSteps{
    {{0, +1}, {0, -1}, {+1, 0}, {+1, +1}, {+1, -1}, {-1, 0}, {-1, +1}, {-1, -1}}};

// Whether a piece of this kind slides along the direction (rank or file: rook and queen;
// diagonal: bishop and queen).
[[nodiscard]] constexpr bool slidesAlong(PieceKind kind, Direction d) {
    const bool diagonal = kSteps[d].linie != 0 && kSteps[d].coloana != 0;
    return kind == PieceKind::Queen || kind == (diagonal ? PieceKind::Bishop : PieceKind::Rook);
}

// In the knight's candidate order.
inline constexpr std::array<Step, 8> kKnightJumps{
    {{1, 2}, {1, -2}, {-1, 2}, {-1, -2}, {2, 1}, {2, -1}, {-2, 1}, {-2, -1}}};

// The pawn moves towards the far rank of its colour: its forward step is its colour. It
// captures one rank forward and one file to either side (towards the a-file first), and pushes
// one rank forward, or two from its start rank (Colour.h).
[[nodiscard]] constexpr int pawnForward(int colour) {
    return colour;
}
inline constexpr std::array<int, 2> kPawnCaptureFiles{-1, +1};

[[nodiscard]] constexpr Bitboard bitAt(int index) {
    return Bitboard{1} << index;
}
[[nodiscard]] constexpr Bitboard bitOf(Position square) {
    return bitAt(square.index());
}
// How many squares the bitboard holds. Written out rather than std::popcount, which without a
// processor flag becomes a call to a library routine.
[[nodiscard]] constexpr int count(Bitboard squares) {
    squares -= (squares >> 1) & 0x5555555555555555ULL;
    squares = (squares & 0x3333333333333333ULL) + ((squares >> 2) & 0x3333333333333333ULL);
    squares = (squares + (squares >> 4)) & 0x0F0F0F0F0F0F0F0FULL;
    return static_cast<int>((squares * 0x0101010101010101ULL) >> 56);
}

[[nodiscard]] constexpr std::size_t at(int index) {
    return static_cast<std::size_t>(index);
}

using Table = std::array<Bitboard, 64>;

namespace detail {

// For each square, the squares that the steps lead to from it, each step taken once.
template <std::size_t N>
constexpr Table stepTable(const std::array<Step, N>& steps) {
    Table table{};
    for (int square = 0; square < 64; ++square) {
        const Position from = Position::fromIndex(square);
        for (const Step step : steps) {
            const Position to(from.linie + step.linie, from.coloana + step.coloana);
            if (to.chessOK())
                table[at(square)] |= bitOf(to);
        }
    }
    return table;
}

// For each square, the squares out from it along the step, as far as the board goes.
constexpr Table rayTable(Step step) {
    Table table{};
    for (int square = 0; square < 64; ++square) {
        const Position from = Position::fromIndex(square);
        for (Position to(from.linie + step.linie, from.coloana + step.coloana); to.chessOK();
             to = Position(to.linie + step.linie, to.coloana + step.coloana)) {
            table[at(square)] |= bitOf(to);
        }
    }
    return table;
}

constexpr std::array<Table, kDirectionCount> rayTables() {
    std::array<Table, kDirectionCount> tables{};
    for (std::size_t d = 0; d < kDirectionCount; ++d)
        tables[d] = rayTable(kSteps[d]);
    return tables;
}

// The pawn's captures for White (row 0) and Black (row 1).
constexpr std::array<Table, 2> pawnCaptureTables() {
    std::array<Table, 2> tables{};
    for (const int colour : {kWhite, kBlack}) {
        const int forward = pawnForward(colour);
        tables[at(sideIndex(colour))] = stepTable(std::array<Step, 2>{
            {{forward, kPawnCaptureFiles[0]}, {forward, kPawnCaptureFiles[1]}}});
    }
    return tables;
}

}  // namespace detail

// For each square: the squares out from it along each direction, to the edge of the board.
inline constexpr std::array<Table, kDirectionCount> kRays = detail::rayTables();
inline constexpr Table kKnightReach = detail::stepTable(kKnightJumps);
inline constexpr Table kKingReach = detail::stepTable(kSteps);
// [sideIndex(colour)][square]: the squares onto which a pawn of the colour captures.
inline constexpr std::array<Table, 2> kPawnCaptures = detail::pawnCaptureTables();

// Whether the direction goes up the bit order (towards h8): its squares, taken lowest bit
// first, are then in order outward.
[[nodiscard]] constexpr bool outwardIsUp(Direction d) {
    return kSteps[d].linie * 8 + kSteps[d].coloana > 0;
}

// The squares that a piece on `from` sliding along `d` reaches when the squares of `occupied`
// hold pieces: out to the first piece met, its square included, or to the edge.
[[nodiscard]] constexpr Bitboard slide(Direction d, int from, Bitboard occupied) {
    const Bitboard ray = kRays[d][at(from)];
    // The last square of the board each way stands in for a blocker when there is none: the
    // ray beyond it is empty, so the whole ray is kept.
    const Bitboard blockers = ray & occupied;
    const int first = outwardIsUp(d) ? std::countr_zero(blockers | bitAt(63))
                                     : 63 - std::countl_zero(blockers | bitAt(0));
    return ray ^ kRays[d][at(first)];
}

// The squares that a sliding piece of the kind (rook, bishop or queen) reaches from `from`.
[[nodiscard]] constexpr Bitboard slides(PieceKind kind, int from, Bitboard occupied) {
    Bitboard reached = 0;
    for (std::size_t d = 0; d < kDirectionCount; ++d) {
        if (slidesAlong(kind, static_cast<Direction>(d)))
            reached |= slide(static_cast<Direction>(d), from, occupied);
    }
    return reached;
}

// The squares onto which a pawn of the colour on `from` pushes, the squares of `occupied`
// holding pieces: one rank forward onto an empty square, and from its start rank two, over an
// empty square.
[[nodiscard]] constexpr Bitboard pawnPushes(int from, int colour, Bitboard occupied) {
    const auto forward = [colour](Bitboard squares) {
        return pawnForward(colour) > 0 ? squares << 8 : squares >> 8;
    };
    // The rank two steps forward of the start rank: only a pawn that started there gets to it
    // by two pushes.
    const Bitboard doublePushRank = Bitboard{0xFF}
                                    << (8 * (pawnStartRank(colour) + 2 * pawnForward(colour) - 1));
    const Bitboard one = forward(bitAt(from)) & ~occupied;
    return one | (forward(one) & ~occupied & doublePushRank);
}

// The squares strictly between two squares of one line; none when they share no line.
[[nodiscard]] Bitboard between(int from, int to);

// The pieces of `attacker` colour that can move to `target` by the geometry of their kinds,
// where the squares of `occupied` hold pieces. The target is taken to hold a piece of the other
// colour (a pawn reaches it by its capture); with `targetEmpty` a pawn reaches it by its push
// instead. This is the one attack test of the engine.
[[nodiscard]] Bitboard attackers(const Bitboards& pieces, int target, int attacker,
                                 Bitboard occupied, bool targetEmpty = false);

// The rook, bishop and queen of `attacker` colour on a line with `target` that they slide
// along, pieces between or not.
[[nodiscard]] Bitboard slidersAimingAt(const Bitboards& pieces, int target, int attacker);

// Whether a piece of the kind and colour on `from` can move to `to` on the grid by its kind's
// geometry: `to` on the board, empty or held by the other colour, the squares between empty; a
// pawn captures onto a piece only and pushes onto an empty square only. Check is not
// considered. The reach test of every kind (canMoveTo).
[[nodiscard]] bool reaches(PieceKind kind, int colour, Position from, Position to, const Board& b);

}  // namespace attacks
