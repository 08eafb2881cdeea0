// What the engine plays at its own depth where chess says what is right: the mate on the board,
// never a stalemate, the promotion, and the one move that keeps the material.

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "board/Board.h"
#include "board/Piesa.h"
#include "search/Negamax.h"
#include "tests/support/BoardFixture.h"
#include "tests/support/BoardSnapshot.h"
#include "tests/support/SquareText.h"
#include "tests/support/TestSearch.h"

namespace {

struct OutcomeCase {
    std::string_view name;
    std::string_view pieces;  // empty: the initial position with `moves` played
    std::string_view moves;
    int colour;
    std::vector<std::string> right;  // origin and destination of each right move
};

// Names the case in test listings.
void PrintTo(const OutcomeCase& c, std::ostream* os) {
    *os << c.name;
}

class ChessOutcome : public testing::TestWithParam<OutcomeCase> {};

TEST_P(ChessOutcome, TheEnginePlaysARightMoveWhateverTheCoin) {
    const OutcomeCase& c = GetParam();
    for (const int coin : {0, 1}) {
        Board b;
        setUpPosition(b, c.pieces, c.moves);
        const BoardSnapshot before = BoardSnapshot::of(b);

        const Mutare chosen = searchRoot(b, c.colour, SearchOptions{}.depth, coin).move;

        EXPECT_EQ(BoardSnapshot::of(b), before);
        ASSERT_FALSE(chosen.empty());
        const std::string move = squareName(chosen.p->p) + squareName(chosen.pos);
        EXPECT_NE(std::find(c.right.begin(), c.right.end(), move), c.right.end())
            << "coin " << coin << " chose " << move;
    }
}

INSTANTIATE_TEST_SUITE_P(
    FullDepth, ChessOutcome,
    testing::Values(
        // Every other move also mates later; only Ra8 mates now.
        OutcomeCase{"RookMatesAtOnce", "w Kg6 Ra1 b Kh8", "", 1, {"a1a8"}},
        // Qf7 is stalemate.
        OutcomeCase{"QueenMatesNotStalemates", "w Kg6 Qe7 b Kh8", "", 1, {"e7e8", "e7f8", "e7d8"}},
        OutcomeCase{"PawnPromotes", "w Kf6 Pa7 b Kh5", "", 1, {"a7a8"}},
        // 1. Nf3 Nf6 2. Nc3 Rg8 3. e4 Rh8 4. e5: the knight attacked on f6 goes back to g8.
        OutcomeCase{"KnightRetreats", "", "g1f3 g8f6 b1c3 h8g8 e2e4 g8h8 e4e5", -1, {"f6g8"}}),
    [](const testing::TestParamInfo<OutcomeCase>& info) { return std::string(info.param.name); });

}  // namespace
