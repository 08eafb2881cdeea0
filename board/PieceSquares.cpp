/*
 * Precomputes per-square bitboards for knight, king and pawn-capture reach, for whole ranks, files
 * and diagonals, and for the squares between any two aligned squares. The constructor fills the
 * colour and kind bitboards from the grid through put, and toggle flips one bit in each. attacked
 * answers the check test from these tables: leapers by a single mask, sliders by testing that the
 * between-set toward the target holds nothing of `occupied`.
 */
#include "board/PieceSquares.h"

#include <bit>
#include <cstddef>

#include "board/Board.h"
#include "board/Piesa.h"
#include "board/Rays.h"

namespace {

using Squares = PieceSquares::Squares;
using Table = std::array<Squares, 64>;

using rays::Step;

constexpr Squares bitAt(int linie, int coloana) {
    return Squares{1} << Position(linie, coloana).index();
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
            // Steps that would leave the board are dropped, so edge squares get fewer bits.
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

constexpr Table kKnightReach = stepTable(rays::kKnightJumps);
// Each step of rays::kLines is taken once, so this is the king's one-square reach.
constexpr Table kKingReach = stepTable(rays::kLines);
// The squares from which a White pawn (moving up) or a Black pawn (moving down) captures onto
// each square: one rank behind it in the pawn's direction, one file to either side.
constexpr std::array<Table, 2> kPawnCapturesFrom{
    stepTable(std::array<Step, 2>{{{-1, -1}, {-1, 1}}}),
    stepTable(std::array<Step, 2>{{{1, -1}, {1, 1}}})};
constexpr Table kRanksAndFiles = lineTable({{{0, 1}, {0, -1}, {1, 0}, {-1, 0}}});
constexpr Table kDiagonals = lineTable({{{1, 1}, {1, -1}, {-1, 1}, {-1, -1}}});

// Built once at startup. Pairs that share no rank, file or diagonal, and a square paired with
// itself, keep 0. Squares on one line: same linie, same coloana, or |dl| equal to |dc|.
const std::array<Table, 64> kBetween = [] {
    std::array<Table, 64> between{};
    for (int fromIndex = 0; fromIndex < 64; ++fromIndex) {
        for (int toIndex = 0; toIndex < 64; ++toIndex) {
            const Position from = Position::fromIndex(fromIndex);
            const Position to = Position::fromIndex(toIndex);
            const int dl = to.linie - from.linie;
            const int dc = to.coloana - from.coloana;
            if ((dl == 0 && dc == 0) || (dl != 0 && dc != 0 && dl != dc && dl != -dc))
                continue;
            const int stepLinie = (dl > 0) - (dl < 0);
            const int stepColoana = (dc > 0) - (dc < 0);
            Squares squares = 0;
            int linie = from.linie + stepLinie;
            int coloana = from.coloana + stepColoana;
            // From a1 to d4, dl = dc = 3 and the step is (1,1), giving b2 and c3. Adjacent squares
            // give an empty set.
            for (; linie != to.linie || coloana != to.coloana;
                 linie += stepLinie, coloana += stepColoana) {
                squares |= bitAt(linie, coloana);
            }
            between[static_cast<std::size_t>(fromIndex)][static_cast<std::size_t>(toIndex)] =
                squares;
        }
    }
    return between;
}();

std::size_t indexOf(Position square) {
    return static_cast<std::size_t>(square.index());
}

}  // namespace

PieceSquares::PieceSquares(const Board& b) {
    for (int linie = 1; linie <= 8; ++linie) {
        for (int coloana = 1; coloana <= 8; ++coloana) {
            const Piesa* piece = b.placa_piese[linie][coloana];
            if (piece == nullptr)
                continue;
            // Once any piece has a colour other than 1 or -1 this stays false for the whole copy.
            twoColours_ = twoColours_ && (piece->Color == 1 || piece->Color == -1);
            // Each square is visited once on zeroed bitboards, so the XOR in put sets the bit.
            put(*piece, Position(linie, coloana));
        }
    }
}

// Slots follow the order of kinds_ rows. Any letter not listed here is filed with the pawns.
int PieceSquares::kindSlot(char kind) {
    switch (kind) {
        case 'K':
            return 0;
        case 'Q':
            return 1;
        case 'R':
            return 2;
        case 'B':
            return 3;
        case 'N':
            return 4;
        default:
            return 5;  // 'p', the only other kind
    }
}

// XOR makes lift and put the same operation. They keep the copy true only when each lift names a
// piece actually on that square and each put a square it does not yet occupy.
void PieceSquares::toggle(const Piesa& piece, Position square) {
    const Squares bit = bitOf(square);
    colours_[sideOf(piece.Color)] ^= bit;
    kinds_[sideOf(piece.Color)][kindSlot(piece.kind())] ^= bit;
}

PieceSquares::Squares PieceSquares::slidersAimingAt(Position target, int attacker) const {
    const std::size_t square = indexOf(target);
    // Queens are counted both as line and diagonal sliders.
    const Squares queens = ofKind(attacker, 'Q');
    return (kRanksAndFiles[square] & (ofKind(attacker, 'R') | queens)) |
           (kDiagonals[square] & (ofKind(attacker, 'B') | queens));
}

PieceSquares::Squares PieceSquares::between(Position from, Position to) {
    return kBetween[indexOf(from)][indexOf(to)];
}

bool PieceSquares::attacked(Position target, int attacker, Squares occupied,
                            Squares ignored) const {
    const std::size_t square = indexOf(target);
    const Squares leapers = (kKnightReach[square] & ofKind(attacker, 'N')) |
                            (kKingReach[square] & ofKind(attacker, 'K')) |
                            (kPawnCapturesFrom[sideOf(attacker)][square] & ofKind(attacker, 'p'));
    // A knight, king or pawn attack needs no line check; squares in `ignored` are left out.
    if ((leapers & ~ignored) != 0)
        return true;
    for (Squares sliders = slidersAimingAt(target, attacker) & ~ignored; sliders != 0;
         sliders &= sliders - 1) {
        // The slider attacks when nothing in `occupied` stands strictly between it and the target.
        // A caller can pass `occupied` with a piece removed to see through it.
        if ((kBetween[square][static_cast<std::size_t>(std::countr_zero(sliders))] & occupied) == 0)
            return true;
    }
    return false;
}
