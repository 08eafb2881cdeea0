#pragma once

#include <array>

#include "board/Attacks.h"
#include "board/Bitboards.h"
#include "board/MoveList.h"
#include "board/Piesa.h"

// The bishop: moves along its diagonals. Its destinations are listed along four rays walked
// outward, in the order up-right, down-left, down-right, up-left.
class Nebun final : public Piesa {
public:
    Nebun(Position p, int color) : Piesa(p, color, PieceKind::Bishop) {}

    static constexpr std::array<attacks::Direction, 4> kRayOrder{
        attacks::UpRight, attacks::DownLeft, attacks::DownRight, attacks::UpLeft};

    // The squares it reaches from `from` by its geometry, pieces of `colour` left out.
    [[nodiscard]] static attacks::Bitboard reach(int from, int colour, const Bitboards& pieces) {
        return attacks::slides(PieceKind::Bishop, from, pieces.occupied()) &
               ~pieces.ofColour(colour);
    }

    // Appends the squares of `targets` (on its diagonals) in the bishop's order.
    static void listInOrder(int from, attacks::Bitboard targets, MoveList& out) {
        for (const attacks::Direction ray : kRayOrder)
            out.appendOutward(targets & attacks::kRays[ray][attacks::at(from)],
                              attacks::outwardIsUp(ray));
    }
};
