#pragma once

#include "board/Piesa.h"

// The bishop: moves along its diagonals. Its destinations come from four rays walked outward, in
// the order up-right, down-left, down-right, up-left; a ray ends at the edge or at the first square
// its geometry refuses.
class Nebun final : public Piesa {
public:
    Nebun(Position p, int color) : Piesa(p, color, PieceKind::Bishop) {}

    using Piesa::genMoves;
    [[nodiscard]] MoveList genMoves(Board& b, const LegalityFilter& filter) override;
    [[nodiscard]] bool canMoveTo(Position to, const Board& b) const override;
};
