/*
 * Holds the piece-square tables as compile-time constants. White's tables are written out, and
 * Black's are derived from them by reversedRows. The queen's table reads the same from either
 * side, so it serves both colours. Evaluation.h pairs each table with a material value.
 */
#pragma once

#include <array>
#include <cstddef>

using PieceSquareTable = std::array<std::array<int, 8>, 8>;

// A White table seen from Black's side: rank k becomes rank 9 - k.
constexpr PieceSquareTable reversedRows(const PieceSquareTable& table) {
    // The row index is rank - 1, so Black's rank 7 (row 6) takes White's rank 2. A black pawn on
    // d7 or e7 therefore scores -20, as a white one on d2 or e2 does.
    PieceSquareTable reversed{};
    for (std::size_t row = 0; row < 8; ++row)
        reversed[row] = table[7 - row];
    return reversed;
}

// The piece-square tables, in hundredths of a pawn, indexed [rank - 1][file - 1]. Each Black
// table is its White namesake with the rows in reverse order; `queen` serves both colours.
struct Evaluators {
    using Table = PieceSquareTable;

    // A pawn on rank 7, one step from promotion, is worth 50. The d and e pawns lose 20 on their
    // home squares and gain as they advance toward the centre.
    static constexpr Table pawnW{{
        {0, 0, 0, 0, 0, 0, 0, 0},
        {5, 10, 10, -20, -20, 10, 10, 5},
        {5, -5, -10, 0, 0, -10, -5, 5},
        {0, 0, 0, 20, 20, 0, 0, 0},
        {5, 5, 10, 25, 25, 10, 5, 5},
        {10, 10, 20, 30, 30, 20, 10, 10},
        {50, 50, 50, 50, 50, 50, 50, 50},
        {0, 0, 0, 0, 0, 0, 0, 0},
    }};

    // Centre squares add 20 and corners take 50 away, so a knight on a1 adds 270 in all.
    static constexpr Table knightW{{
        {-50, -40, -30, -30, -30, -30, -40, -50},
        {-40, -20, 0, 5, 5, 0, -20, -40},
        {-30, 5, 10, 15, 15, 10, 5, -30},
        {-30, 0, 15, 20, 20, 15, 0, -30},
        {-30, 5, 15, 20, 20, 15, 5, -30},
        {-30, 0, 10, 15, 15, 10, 0, -30},
        {-40, -20, 0, 0, 0, 0, -20, -40},
        {-50, -40, -30, -30, -30, -30, -40, -50},
    }};

    static constexpr Table bishopW{{
        {-20, -10, -10, -10, -10, -10, -10, -20},
        {-10, 5, 0, 0, 0, 0, 5, -10},
        {-10, 10, 10, 10, 10, 10, 10, -10},
        {-10, 0, 10, 10, 10, 10, 0, -10},
        {-10, 5, 5, 10, 10, 5, 5, -10},
        {-10, 0, 5, 10, 10, 5, 0, -10},
        {-10, 0, 0, 0, 0, 0, 0, -10},
        {-20, -10, -10, -10, -10, -10, -10, -20},
    }};

    static constexpr Table rookW{{
        {0, 0, 0, 5, 5, 0, 0, 0},
        {-5, 0, 0, 0, 0, 0, 0, -5},
        {-5, 0, 0, 0, 0, 0, 0, -5},
        {-5, 0, 0, 0, 0, 0, 0, -5},
        {-5, 0, 0, 0, 0, 0, 0, -5},
        {-5, 0, 0, 0, 0, 0, 0, -5},
        {5, 10, 10, 10, 10, 10, 10, 5},
        {0, 0, 0, 0, 0, 0, 0, 0},
    }};

    // Rank k equals rank 9 - k, so reversing the rows would change nothing.
    static constexpr Table queen{{
        {-20, -10, -10, -5, -5, -10, -10, -20},
        {-10, 0, 0, 0, 0, 0, 0, -10},
        {-10, 0, 5, 5, 5, 5, 0, -10},
        {-5, 0, 5, 5, 5, 5, 0, -5},
        {-5, 0, 5, 5, 5, 5, 0, -5},
        {-10, 0, 5, 5, 5, 5, 0, -10},
        {-10, 0, 0, 0, 0, 0, 0, -10},
        {-20, -10, -10, -5, -5, -10, -10, -20},
    }};

    // On rank 1, b1 and g1 add 30 while d1 and e1 add 0. Every square from rank 3 up costs the
    // king.
    static constexpr Table kingW{{
        {20, 30, 10, 0, 0, 10, 30, 20},
        {20, 20, 0, 0, 0, 0, 20, 20},
        {-10, -20, -20, -20, -20, -20, -20, -10},
        {-20, -30, -30, -40, -40, -30, -30, -20},
        {-30, -40, -40, -50, -50, -40, -40, -30},
        {-30, -40, -40, -50, -50, -40, -40, -30},
        {-30, -40, -40, -50, -50, -40, -40, -30},
        {-30, -40, -40, -50, -50, -40, -40, -30},
    }};

    // These are computed at compile time from the White tables declared above them.
    static constexpr Table pawnB = reversedRows(pawnW);
    static constexpr Table knightB = reversedRows(knightW);
    static constexpr Table bishopB = reversedRows(bishopW);
    static constexpr Table rookB = reversedRows(rookW);
    static constexpr Table kingB = reversedRows(kingW);
};
