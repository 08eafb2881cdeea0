#pragma once

#include <string_view>

class Board;

// Sets up pieces on an empty board from a short text such as
// "w Ke1 Qd1 Ra1 Pe2 b Ke8 Rh8 Pd7": a colour word (w or b), then that colour's pieces as a
// kind letter (K Q R B N P) and a square. Throws std::invalid_argument on a malformed text.
void setUpPieces(Board& b, std::string_view pieces);

// The pieces of the text as setUpPieces reads them; for an empty text, the initial position
// with the coordinate moves played (playCoordinateMoves).
void setUpPosition(Board& b, std::string_view pieces, std::string_view moves);
