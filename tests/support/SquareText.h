#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "board/MoveList.h"
#include "board/Position.h"

// Squares written the way a chess player reads them, so that tests state move lists as text.

// "e4" -> Position(4, 5); nothing for anything that is not a square.
[[nodiscard]] std::optional<Position> parseSquare(std::string_view name);
// The same; throws std::invalid_argument for anything that is not a square.
[[nodiscard]] Position sq(std::string_view name);
// Position(4, 5) -> "e4"; a square off the board comes out as "(linie,coloana)".
[[nodiscard]] std::string squareName(Position square);
// The squares of a list in its order, separated by single blanks: "e3 e4".
[[nodiscard]] std::string squareNames(const MoveList& moves);

// Lets GoogleTest print squares as "e4" in failure messages.
void PrintTo(const Position& square, std::ostream* out);
