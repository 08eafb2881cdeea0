#include "board/PieceSquares.h"

#include <bit>
#include <cstddef>

#include "board/Board.h"
#include "board/Piesa.h"

namespace {

using Squares = PieceSquares::Squares;
using Table = std::array<Squares, 64>;

constexpr Squares bitAt(int linie, int coloana) {
    return Squares{1} << ((linie - 1) * 8 + coloana - 1);
}

// For each square, the squares that the given steps lead to from it, each step taken once.
template <std::size_t N>
constexpr Table stepTable(const std::array<std::array<int, 2>, N>& steps) {
    Table table{};
    for (int square = 0; square < 64; ++square) {
        for (const auto& [stepLinie, stepColoana] : steps) {
            const int linie = square / 8 + 1 + stepLinie;
            const int coloana = square % 8 + 1 + stepColoana;
            if (Position::chessOK(linie, coloana))
                table[static_cast<std::size_t>(square)] |= bitAt(linie, coloana);
        }
    }
    return table;
}

// For each square, every square the given steps reach from it, as far as the board goes.
constexpr Table lineTable(const std::array<std::array<int, 2>, 4>& steps) {
    Table table{};
    for (int square = 0; square < 64; ++square) {
        for (const auto& [stepLinie, stepColoana] : steps) {
            int linie = square / 8 + 1 + stepLinie;
            int coloana = square % 8 + 1 + stepColoana;
            for (; Position::chessOK(linie, coloana); linie += stepLinie, coloana += stepColoana)
                table[static_cast<std::size_t>(square)] |= bitAt(linie, coloana);
        }
    }
    return table;
}

constexpr Table kKnightReach =
    stepTable<8>({{{1, 2}, {1, -2}, {-1, 2}, {-1, -2}, {2, 1}, {2, -1}, {-2, 1}, {-2, -1}}});
constexpr Table kKingReach =
    stepTable<8>({{{0, 1}, {0, -1}, {1, 0}, {-1, 0}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}}});
// The squares from which a White pawn (moving up) or a Black pawn (moving down) captures onto
// each square: one rank behind it in the pawn's direction, one file to either side.
constexpr std::array<Table, 2> kPawnCapturesFrom{stepTable<2>({{{-1, -1}, {-1, 1}}}),
                                                 stepTable<2>({{{1, -1}, {1, 1}}})};
constexpr Table kRanksAndFiles = lineTable({{{0, 1}, {0, -1}, {1, 0}, {-1, 0}}});
constexpr Table kDiagonals = lineTable({{{1, 1}, {1, -1}, {-1, 1}, {-1, -1}}});

const std::array<Table, 64> kBetween = [] {
    std::array<Table, 64> between{};
    for (int from = 0; from < 64; ++from) {
        for (int to = 0; to < 64; ++to) {
            const int dl = to / 8 - from / 8;
            const int dc = to % 8 - from % 8;
            if ((dl == 0 && dc == 0) || (dl != 0 && dc != 0 && dl != dc && dl != -dc))
                continue;
            const int stepLinie = (dl > 0) - (dl < 0);
            const int stepColoana = (dc > 0) - (dc < 0);
            Squares squares = 0;
            int linie = from / 8 + 1 + stepLinie;
            int coloana = from % 8 + 1 + stepColoana;
            for (; linie != to / 8 + 1 || coloana != to % 8 + 1;
                 linie += stepLinie, coloana += stepColoana) {
                squares |= bitAt(linie, coloana);
            }
            between[static_cast<std::size_t>(from)][static_cast<std::size_t>(to)] = squares;
        }
    }
    return between;
}();

std::size_t indexOf(Position square) {
    return static_cast<std::size_t>((square.linie - 1) * 8 + square.coloana - 1);
}

}  // namespace

PieceSquares::PieceSquares(const Board& b) {
    for (int linie = 1; linie <= 8; ++linie) {
        for (int coloana = 1; coloana <= 8; ++coloana) {
            const Piesa* piece = b.placa_piese[linie][coloana];
            if (piece == nullptr)
                continue;
            twoColours_ = twoColours_ && (piece->Color == 1 || piece->Color == -1);
            put(*piece, Position(linie, coloana));
        }
    }
}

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

void PieceSquares::toggle(const Piesa& piece, Position square) {
    const Squares bit = bitOf(square);
    colours_[sideOf(piece.Color)] ^= bit;
    kinds_[sideOf(piece.Color)][kindSlot(piece.kind())] ^= bit;
}

PieceSquares::Squares PieceSquares::slidersAimingAt(Position target, int attacker) const {
    const std::size_t square = indexOf(target);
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
    if ((leapers & ~ignored) != 0)
        return true;
    for (Squares sliders = slidersAimingAt(target, attacker) & ~ignored; sliders != 0;
         sliders &= sliders - 1) {
        if ((kBetween[square][static_cast<std::size_t>(std::countr_zero(sliders))] & occupied) == 0)
            return true;
    }
    return false;
}
