#pragma once

#include <array>

#include "board/Attacks.h"
#include "board/Bitboards.h"
#include "board/MoveList.h"
#include "board/Piesa.h"

namespace knight {

// The squares the jumps reach from one square, in the knight's order, those off the board left
// out.
struct Jumps {
    std::array<Position, 8> squares{};
    std::size_t count = 0;
};

// By Position::index().
inline constexpr std::array<Jumps, 64> kJumps = [] {
    std::array<Jumps, 64> table{};
    for (int square = 0; square < 64; ++square) {
        const Position from = Position::fromIndex(square);
        Jumps& jumps = table[attacks::at(square)];
        for (const attacks::Step jump : attacks::kKnightJumps) {
            const Position to(from.linie + jump.linie, from.coloana + jump.coloana);
            if (to.chessOK())
                jumps.squares[jumps.count++] = to;
        }
    }
    return table;
}();

}  // namespace knight

// The knight. Its destinations are listed in the order of attacks::kKnightJumps.
class Cal final : public Piesa {
public:
    Cal(Position p, int color) : Piesa(p, color, PieceKind::Knight) {}

    // The squares it reaches from `from` by its geometry, pieces of `colour` left out.
    [[nodiscard]] static attacks::Bitboard reach(int from, int colour, const Bitboards& pieces) {
        return attacks::kKnightReach[attacks::at(from)] & ~pieces.ofColour(colour);
    }

    // Appends the squares of `targets` (a knight's jump from `from`) in the knight's order.
    static void listInOrder(int from, attacks::Bitboard targets, MoveList& out) {
        const knight::Jumps& jumps = knight::kJumps[attacks::at(from)];
        for (std::size_t i = 0; i < jumps.count; ++i) {
            if ((targets & attacks::bitOf(jumps.squares[i])) != 0)
                out.push_back(jumps.squares[i]);
        }
    }
};
