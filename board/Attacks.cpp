#include "board/Attacks.h"

#include <bit>
#include <cstddef>

#include "board/Bitboards.h"

namespace attacks {

// ---------------------------------------------------------------------------------------------
// On the grid

namespace {

bool heldByOwnColour(const Piesa& mover, Position to, const Board& b) {
    const Piesa* occupant = b.placa_piese[to.linie][to.coloana];
    return occupant != nullptr && occupant->Color == mover.Color;
}

// Whether every square strictly between `from` and `to` (on one line) is empty.
bool pathClear(Position from, Position to, const Board& b) {
    const Step step = stepTowards(from, to);
    int linie = from.linie + step.linie;
    int coloana = from.coloana + step.coloana;
    while (linie != to.linie || coloana != to.coloana) {
        if (b.placa_piese[linie][coloana] != nullptr)
            return false;
        linie += step.linie;
        coloana += step.coloana;
    }
    return true;
}

}  // namespace

bool lineRule(const Piesa& mover, Position to, const Board& b) {
    if (!to.chessOK())
        return false;
    const Position from = mover.p;
    if (to.linie != from.linie && to.coloana != from.coloana)
        return false;
    if (heldByOwnColour(mover, to, b))
        return false;
    return pathClear(from, to, b);
}

bool diagonalRule(const Piesa& mover, Position to, const Board& b) {
    if (!to.chessOK())
        return false;
    const Position from = mover.p;
    const bool onDiagonal = to.linie + to.coloana == from.linie + from.coloana ||
                            to.linie - to.coloana == from.linie - from.coloana;
    if (!onDiagonal)
        return false;
    if (heldByOwnColour(mover, to, b))
        return false;
    return pathClear(from, to, b);
}

int reach(const Piesa& mover, int stepLinie, int stepColoana, const Board& b) {
    int distance = 1;
    for (Position square(mover.p.linie + stepLinie, mover.p.coloana + stepColoana);
         square.chessOK();
         square = Position(square.linie + stepLinie, square.coloana + stepColoana)) {
        const Piesa* occupant = b.placa_piese[square.linie][square.coloana];
        if (occupant != nullptr)
            return occupant->Color != mover.Color ? distance : distance - 1;
        ++distance;
    }
    return distance - 1;
}

// ---------------------------------------------------------------------------------------------
// On bitboards

namespace {

using Table = std::array<Bitboard, 64>;

constexpr Bitboard bitAt(int linie, int coloana) {
    return bitOf(Position(linie, coloana));
}

// For each square, the squares that the given steps lead to from it, each step taken once.
template <std::size_t N>
constexpr Table stepTable(const std::array<Step, N>& steps) {
    Table table{};
    for (int square = 0; square < 64; ++square) {
        const Position from = Position::fromIndex(square);
        for (const Step step : steps) {
            const int linie = from.linie + step.linie;
            const int coloana = from.coloana + step.coloana;
            if (Position::chessOK(linie, coloana))
                table[static_cast<std::size_t>(square)] |= bitAt(linie, coloana);
        }
    }
    return table;
}

// For each square, every square the given steps reach from it, as far as the board goes.
constexpr Table lineTable(const std::array<Step, 4>& steps) {
    Table table{};
    for (int square = 0; square < 64; ++square) {
        const Position from = Position::fromIndex(square);
        for (const Step step : steps) {
            int linie = from.linie + step.linie;
            int coloana = from.coloana + step.coloana;
            for (; Position::chessOK(linie, coloana); linie += step.linie, coloana += step.coloana)
                table[static_cast<std::size_t>(square)] |= bitAt(linie, coloana);
        }
    }
    return table;
}

constexpr Table kKnightReach = stepTable(kKnightJumps);
constexpr Table kKingReach = stepTable(kLines);
// The squares from which a White pawn (moving up) or a Black pawn (moving down) captures onto
// each square: one rank behind it in the pawn's direction, one file to either side.
constexpr std::array<Table, 2> kPawnCapturesFrom{
    stepTable(std::array<Step, 2>{{{-1, -1}, {-1, 1}}}),
    stepTable(std::array<Step, 2>{{{1, -1}, {1, 1}}})};
constexpr Table kRanksAndFiles = lineTable({{{0, 1}, {0, -1}, {1, 0}, {-1, 0}}});
constexpr Table kDiagonals = lineTable({{{1, 1}, {1, -1}, {-1, 1}, {-1, -1}}});

const std::array<Table, 64> kBetween = [] {
    std::array<Table, 64> squaresBetween{};
    for (int fromIndex = 0; fromIndex < 64; ++fromIndex) {
        for (int toIndex = 0; toIndex < 64; ++toIndex) {
            const Position from = Position::fromIndex(fromIndex);
            const Position to = Position::fromIndex(toIndex);
            const int dl = to.linie - from.linie;
            const int dc = to.coloana - from.coloana;
            if ((dl == 0 && dc == 0) || (dl != 0 && dc != 0 && dl != dc && dl != -dc))
                continue;
            const Step step = stepTowards(from, to);
            Bitboard squares = 0;
            int linie = from.linie + step.linie;
            int coloana = from.coloana + step.coloana;
            for (; linie != to.linie || coloana != to.coloana;
                 linie += step.linie, coloana += step.coloana) {
                squares |= bitAt(linie, coloana);
            }
            squaresBetween[static_cast<std::size_t>(fromIndex)][static_cast<std::size_t>(toIndex)] =
                squares;
        }
    }
    return squaresBetween;
}();

std::size_t indexOf(Position square) {
    return static_cast<std::size_t>(square.index());
}

}  // namespace

Bitboard slidersAimingAt(const Bitboards& pieces, Position target, int attacker) {
    const std::size_t square = indexOf(target);
    const Bitboard queens = pieces.ofKind(attacker, PieceKind::Queen);
    return (kRanksAndFiles[square] & (pieces.ofKind(attacker, PieceKind::Rook) | queens)) |
           (kDiagonals[square] & (pieces.ofKind(attacker, PieceKind::Bishop) | queens));
}

Bitboard between(Position from, Position to) {
    return kBetween[indexOf(from)][indexOf(to)];
}

bool attackedOnBitboards(const Bitboards& pieces, Position target, int attacker, Bitboard occupied,
                         Bitboard ignored) {
    const std::size_t square = indexOf(target);
    const Bitboard leapers =
        (kKnightReach[square] & pieces.ofKind(attacker, PieceKind::Knight)) |
        (kKingReach[square] & pieces.ofKind(attacker, PieceKind::King)) |
        (kPawnCapturesFrom[static_cast<std::size_t>(sideIndex(attacker))][square] &
         pieces.ofKind(attacker, PieceKind::Pawn));
    if ((leapers & ~ignored) != 0)
        return true;
    for (Bitboard sliders = slidersAimingAt(pieces, target, attacker) & ~ignored; sliders != 0;
         sliders &= sliders - 1) {
        if ((kBetween[square][static_cast<std::size_t>(std::countr_zero(sliders))] & occupied) == 0)
            return true;
    }
    return false;
}

}  // namespace attacks
