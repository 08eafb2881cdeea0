#pragma once

#include "board/Piesa.h"

// The queen: the rook's and the bishop's geometry together. Its generator goes out ring by ring
// (distance 1 to 8) and stops after the first ring at whose end it has listed more than five
// squares, so the search never sees its farther moves once it has six.
class Regina final : public Piesa {
public:
    Regina(Position p, int color) : Piesa(p, color, PieceKind::Queen) {}

    using Piesa::genMoves;
    [[nodiscard]] MoveList genMoves(Board& b, const LegalityFilter& filter) override;
    [[nodiscard]] bool canMoveTo(Position to, const Board& b) const override;

    [[nodiscard]] bool canMoveToRook(Position to, const Board& b) const;
    [[nodiscard]] bool canMoveToBish(Position to, const Board& b) const;
};
