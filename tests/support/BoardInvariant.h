#pragma once

#include <optional>
#include <string>

class Board;

// Checks what every board operation must preserve: every piece in the grid stands in the cell
// named by its own square (a square on the board) and belongs to its colour's set and no
// other, every member of a set stands in the grid, no piece stands in two cells, and row 0
// and column 0 hold nothing. Gives a description of the first breach found, or nothing.
[[nodiscard]] std::optional<std::string> findInvariantBreach(const Board& b);
