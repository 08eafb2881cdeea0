#pragma once

#include "board/Piesa.h"

// The knight.
class Cal final : public Piesa {
public:
    Cal(Position p, int color) : Piesa(p, color, PieceKind::Knight) {}

    using Piesa::genMoves;
    [[nodiscard]] MoveList genMoves(Board& b, const LegalityFilter& filter) override;
    [[nodiscard]] bool canMoveTo(Position to, const Board& b) const override;
};
