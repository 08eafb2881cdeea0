#pragma once

#include <array>
#include <cstddef>

#include "board/Position.h"

// What the evaluation adds for a piece of each kind and colour on each square, its material
// plus its table value, looked up rather than worked out afresh for every move of the search.
class PieceValues {
public:
    // One value per square: a1 first, then b1, ..., h1, a2, ..., h8.
    using Squares = std::array<int, 64>;

    PieceValues() = delete;

    // The values of a piece of the kind letter and colour (tables chosen as the evaluation
    // chooses them: White's for 1, Black's for any other); all 0 for a letter of no kind.
    [[nodiscard]] static const Squares& of(char kind, int colour);

    [[nodiscard]] static std::size_t indexOf(Position square) {
        return static_cast<std::size_t>((square.linie - 1) * 8 + square.coloana - 1);
    }
};
