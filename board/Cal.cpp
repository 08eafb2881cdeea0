#include "board/Cal.h"

#include <array>
#include <cstdlib>

#include "board/Attacks.h"
#include "board/Board.h"
#include "board/LegalityFilter.h"

namespace {

// The squares a knight's jumps reach from each square (a1 first, ..., h8), in the order of
// attacks::kKnightJumps, which is the knight's candidate order; the jumps that leave the board
// are left out.
struct Jumps {
    std::array<Position, 8> squares{};
    std::size_t count = 0;
};

constexpr Jumps jumpsFrom(Position from) {
    Jumps jumps;
    for (const attacks::Step jump : attacks::kKnightJumps) {
        const Position to(from.linie + jump.linie, from.coloana + jump.coloana);
        if (to.chessOK())
            jumps.squares[jumps.count++] = to;
    }
    return jumps;
}

constexpr std::array<Jumps, 64> kJumps = [] {
    std::array<Jumps, 64> jumps{};
    for (int square = 0; square < 64; ++square)
        jumps[static_cast<std::size_t>(square)] = jumpsFrom(Position::fromIndex(square));
    return jumps;
}();

}  // namespace

MoveList Cal::genMoves(Board& b, const LegalityFilter& filter) {
    const LegalityFilter::ForPiece legal = filter.forPiece(*this);
    MoveList moves;
    const Jumps& jumps = kJumps[static_cast<std::size_t>(p.index())];
    for (std::size_t i = 0; i < jumps.count; ++i) {
        const Position to = jumps.squares[i];
        // canMoveTo for a knight's step: the target not held by the knight's own colour.
        const Piesa* occupant = b.placa_piese[to.linie][to.coloana];
        if ((occupant == nullptr || occupant->Color != Color) && legal.allows(to, b))
            moves.push_back(to);
    }
    return moves;
}

bool Cal::canMoveTo(Position to, const Board& b) const {
    if (!to.chessOK())
        return false;
    const Piesa* occupant = b.placa_piese[to.linie][to.coloana];
    if (occupant != nullptr && occupant->Color == Color)
        return false;
    const int dl = std::abs(p.linie - to.linie);
    const int dc = std::abs(p.coloana - to.coloana);
    return (dc == 2 && dl == 1) || (dc == 1 && dl == 2);
}
