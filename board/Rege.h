#pragma once

#include "board/Piesa.h"

// The king: one step in any direction. Castling is no destination of its generator; the move reader
// carries it out through smallCastling and bigCastling.
class Rege final : public Piesa {
public:
    Rege(Position p, int color) : Piesa(p, color, PieceKind::King) {}

    using Piesa::genMoves;
    [[nodiscard]] MoveList genMoves(Board& b, const LegalityFilter& filter) override;
    [[nodiscard]] bool canMoveTo(Position to, const Board& b) const override;

    // King two files towards the h-file and the rook from three files away beside it.
    // Tests nothing about the squares or earlier moves. Moves nothing and returns false when
    // the rook's square is off the board or holds no rook.
    bool smallCastling(Board& b);
    // The mirror towards the a-file, the rook taken from four files away.
    bool bigCastling(Board& b);

private:
    bool castle(Board& b, int kingStep, int rookDistance);
};
