#include "board/Attacks.h"

#include "board/Bitboards.h"
#include "board/Board.h"
#include "board/Piesa.h"

namespace attacks {

namespace {

// Ranks and files, or diagonals: the squares that a rook, or a bishop, reaches on an empty board.
constexpr Table linesOf(PieceKind kind) {
    Table table{};
    for (int square = 0; square < 64; ++square)
        table[at(square)] = slides(kind, square, 0);
    return table;
}

constexpr Table kRanksAndFiles = linesOf(PieceKind::Rook);
constexpr Table kDiagonals = linesOf(PieceKind::Bishop);

// [from][to]: the squares strictly between, along a ray out from `from`; none off the lines.
constexpr std::array<Table, 64> kBetween = [] {
    std::array<Table, 64> squaresBetween{};
    for (int from = 0; from < 64; ++from) {
        for (const Table& ray : kRays) {
            for (Bitboard squares = ray[at(from)]; squares != 0; squares &= squares - 1) {
                const int to = std::countr_zero(squares);
                squaresBetween[at(from)][at(to)] = ray[at(from)] & ~ray[at(to)] & ~bitAt(to);
            }
        }
    }
    return squaresBetween;
}();

// The pawns of `colour` among `pawns` that push onto the empty square `target`.
Bitboard pawnsPushingTo(int target, int colour, Bitboard pawns, Bitboard occupied) {
    const Direction behind = pawnForward(colour) > 0 ? Down : Up;
    Bitboard pushing = 0;
    for (Bitboard candidates = pawns & kRays[behind][at(target)]; candidates != 0;
         candidates &= candidates - 1) {
        const int pawn = std::countr_zero(candidates);
        if ((pawnPushes(pawn, colour, occupied) & bitAt(target)) != 0)
            pushing |= bitAt(pawn);
    }
    return pushing;
}

// Those of the squares that hold a piece on the grid.
Bitboard occupiedOnGrid(Bitboard squares, const Board& b) {
    Bitboard occupied = 0;
    for (; squares != 0; squares &= squares - 1) {
        const Position square = Position::fromIndex(std::countr_zero(squares));
        if (b.placa_piese[square.linie][square.coloana] != nullptr)
            occupied |= bitOf(square);
    }
    return occupied;
}

}  // namespace

Bitboard between(int from, int to) {
    return kBetween[at(from)][at(to)];
}

Bitboard slidersAimingAt(const Bitboards& pieces, int target, int attacker) {
    const Bitboard queens = pieces.ofKind(attacker, PieceKind::Queen);
    return (kRanksAndFiles[at(target)] & (pieces.ofKind(attacker, PieceKind::Rook) | queens)) |
           (kDiagonals[at(target)] & (pieces.ofKind(attacker, PieceKind::Bishop) | queens));
}

namespace {

// The knights, king and pawns among attackers(): the pieces that reach the target in one step.
Bitboard steppingAttackers(const Bitboards& pieces, int target, int attacker, Bitboard occupied,
                           bool targetEmpty) {
    const Bitboard pawns = pieces.ofKind(attacker, PieceKind::Pawn);
    return (kKnightReach[at(target)] & pieces.ofKind(attacker, PieceKind::Knight)) |
           (kKingReach[at(target)] & pieces.ofKind(attacker, PieceKind::King)) |
           // A pawn of `attacker` colour captures onto the target from the squares onto which a
           // pawn of the other colour would capture from the target.
           (targetEmpty ? pawnsPushingTo(target, attacker, pawns, occupied)
                        : kPawnCaptures[at(sideIndex(-attacker))][at(target)] & pawns);
}

}  // namespace

Bitboard attackers(const Bitboards& pieces, int target, int attacker, Bitboard occupied,
                   bool targetEmpty) {
    Bitboard found = steppingAttackers(pieces, target, attacker, occupied, targetEmpty);
    for (Bitboard sliders = slidersAimingAt(pieces, target, attacker); sliders != 0;
         sliders &= sliders - 1) {
        const int slider = std::countr_zero(sliders);
        if ((between(target, slider) & occupied) == 0)
            found |= bitAt(slider);
    }
    return found;
}

bool reaches(PieceKind kind, int colour, Position from, Position to, const Board& b) {
    if (!to.chessOK() || !from.chessOK())
        return false;
    const Piesa* occupant = b.placa_piese[to.linie][to.coloana];
    if (occupant != nullptr && occupant->Color == colour)
        return false;
    const int origin = from.index();
    const int target = to.index();
    switch (kind) {
        case PieceKind::Knight:
            return (kKnightReach[at(origin)] & bitAt(target)) != 0;
        case PieceKind::King:
            return (kKingReach[at(origin)] & bitAt(target)) != 0;
        case PieceKind::Pawn: {
            if (occupant != nullptr)
                return (kPawnCaptures[at(sideIndex(colour))][at(origin)] & bitAt(target)) != 0;
            const Direction forward = pawnForward(colour) > 0 ? Up : Down;
            const Bitboard ahead = occupiedOnGrid(kRays[forward][at(origin)], b);
            return (pawnPushes(origin, colour, ahead) & bitAt(target)) != 0;
        }
        case PieceKind::Rook:
        case PieceKind::Bishop:
        case PieceKind::Queen:
            return (slides(kind, origin, 0) & bitAt(target)) != 0 &&
                   occupiedOnGrid(between(origin, target), b) == 0;
    }
    return false;
}

}  // namespace attacks
