#pragma once

#include <cstdint>

#include "board/Board.h"
#include "board/Position.h"

// The squares of the board that some move of the game has left, reached or emptied. A king or
// rook that stands on its square of the initial position, untouched, has not moved in this
// game: castling asks for that.
class TouchedSquares {
public:
    // Notes every square whose occupant differs between the grid before a move and after it.
    void noteChanges(const Board::Grid& before, const Board::Grid& after);

    [[nodiscard]] bool touched(Position square) const { return (squares_ & bit(square)) != 0; }

private:
    [[nodiscard]] static std::uint64_t bit(Position square) {
        return std::uint64_t{1} << square.index();
    }

    std::uint64_t squares_ = 0;
};
