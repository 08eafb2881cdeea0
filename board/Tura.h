#pragma once

#include "board/Piesa.h"

// The rook: moves along its rank or file. Its destinations come from a walk over its whole file
// (rank 1 to 8), then its whole rank (file a to h).
class Tura final : public Piesa {
public:
    Tura(Position p, int color) : Piesa(p, color, PieceKind::Rook) {}

    using Piesa::genMoves;
    [[nodiscard]] MoveList genMoves(Board& b, const LegalityFilter& filter) override;
    [[nodiscard]] bool canMoveTo(Position to, const Board& b) const override;
};
