#pragma once

#include "board/Piesa.h"

// The pawn: pushes one square, or two from its start rank over an empty square, and captures one
// square diagonally forward. No capture en passant, and no promotion here: the search and the move
// reader promote through the board.
class Pion final : public Piesa {
public:
    Pion(Position p, int color) : Piesa(p, color, PieceKind::Pawn) {}

    using Piesa::genMoves;
    [[nodiscard]] MoveList genMoves(Board& b, const LegalityFilter& filter) override;
    [[nodiscard]] bool canMoveTo(Position to, const Board& b) const override;
};
