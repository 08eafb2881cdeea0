#pragma once

#include <ostream>
#include <utility>
#include <vector>

#include "board/Board.h"
#include "board/Position.h"

class Piesa;

// Everything that a search or a trial move must leave as it found it: the grid, the members
// of both colour sets, and the square each of those pieces holds. Pieces compare by identity.
struct BoardSnapshot {
    Board::Grid grid{};
    std::vector<const Piesa*> white;  // sorted by address
    std::vector<const Piesa*> black;
    std::vector<std::pair<const Piesa*, Position>> squares;  // every set member, by address

    [[nodiscard]] static BoardSnapshot of(const Board& b);

    friend bool operator==(const BoardSnapshot&, const BoardSnapshot&) = default;
};

// Squares print as "e4" (or their raw numbers when off the board) in test failure messages.
inline void PrintTo(const Position& square, std::ostream* os) {
    if (square.chessOK()) {
        *os << static_cast<char>('a' + square.coloana - 1) << square.linie;
    } else {
        *os << "(" << square.linie << "," << square.coloana << ")";
    }
}
