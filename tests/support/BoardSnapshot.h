#pragma once

#include <array>
#include <ostream>
#include <utility>
#include <vector>

#include "board/Board.h"
#include "board/Position.h"

class Piesa;

// Everything that make/take-back code must restore: which piece stands in every cell, the
// members of both colour sets, and the square of every piece found in the grid or a set.
// Compare two snapshots taken before and after an operation to prove it left no trace.
struct BoardSnapshot {
    using Grid = std::array<std::array<const Piesa*, Board::kGridSize>, Board::kGridSize>;

    Grid grid{};
    std::vector<const Piesa*> pieseAlbe;  // sorted, so that set order does not matter
    std::vector<const Piesa*> pieseNegre;
    std::vector<std::pair<const Piesa*, Position>> squares;  // sorted by piece

    [[nodiscard]] static BoardSnapshot of(const Board& b);

    friend bool operator==(const BoardSnapshot&, const BoardSnapshot&) = default;
};

// Lets GoogleTest show a readable board when two snapshots differ.
void PrintTo(const BoardSnapshot& snapshot, std::ostream* out);
