#pragma once

#include <string>

class Board;

// The pieces on the board in the text form that setUpPieces reads: "w Ke1 Pe2 b Ke8", each
// colour's pieces in the scan order a1, b1, ..., h8, a colour with no piece left out.
[[nodiscard]] std::string describePieces(const Board& b);
