#pragma once

#include "board/Piesa.h"

// The knight.
class Cal final : public Piesa {
  public:
    using Piesa::Piesa;

    [[nodiscard]] int hashCode() const override { return 'N'; }
    [[nodiscard]] MoveList genMoves(Board& b) override;
    [[nodiscard]] bool canMoveTo(Position to, const Board& b) const override;
};
