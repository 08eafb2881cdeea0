#pragma once

#include "board/Attacks.h"
#include "board/Bitboards.h"
#include "board/MoveList.h"
#include "board/Piesa.h"

// The rook: moves along its rank or file. Its destinations are listed over its whole file
// (rank 1 to 8), then its whole rank (file a to h).
class Tura final : public Piesa {
public:
    Tura(Position p, int color) : Piesa(p, color, PieceKind::Rook) {}

    // The squares it reaches from `from` by its geometry, pieces of `colour` left out.
    [[nodiscard]] static attacks::Bitboard reach(int from, int colour, const Bitboards& pieces) {
        return attacks::slides(PieceKind::Rook, from, pieces.occupied()) & ~pieces.ofColour(colour);
    }

    // Appends the squares of `targets` (on its lines) in the rook's order.
    static void listInOrder(int from, attacks::Bitboard targets, MoveList& out) {
        using attacks::Direction;
        const attacks::Bitboard file =
            targets & (attacks::kRays[Direction::Up][attacks::at(from)] |
                       attacks::kRays[Direction::Down][attacks::at(from)]);
        out.appendLowestFirst(file);
        out.appendLowestFirst(targets & ~file);
    }
};
