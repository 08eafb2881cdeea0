#pragma once

#include <cassert>

// The two colours and the ranks that belong to each. Every piece is White (1) or Black (-1);
// the engine makes no other colour.
inline constexpr int kWhite = 1;
inline constexpr int kBlack = -1;

[[nodiscard]] constexpr bool isColour(int colour) {
    return colour == kWhite || colour == kBlack;
}

// The row of a colour in tables with one row per colour: White's first.
[[nodiscard]] constexpr int sideIndex(int colour) {
    assert(isColour(colour));
    return colour == kWhite ? 0 : 1;
}

// The rank on which a pawn of the colour is promoted: its far rank.
[[nodiscard]] constexpr int promotionRank(int colour) {
    assert(isColour(colour));
    return colour == kWhite ? 8 : 1;
}

// The rank from which a pawn of the colour may push two squares.
[[nodiscard]] constexpr int pawnStartRank(int colour) {
    assert(isColour(colour));
    return colour == kWhite ? 2 : 7;
}
