// The root's choice judged by plain minimax over the same tree: on random positions, the moves
// the root can end with, whatever the coin shows, are exactly the moves of highest value.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "board/Board.h"
#include "board/Piesa.h"
#include "search/Negamax.h"
#include "tests/support/BoardSnapshot.h"
#include "tests/support/PlainMinimax.h"
#include "tests/support/RandomPositions.h"
#include "tests/support/SquareText.h"
#include "tests/support/TestSearch.h"

namespace {

std::string moveName(const Mutare& move) {
    return squareName(move.p->p) + squareName(move.pos);
}

std::vector<std::string> moveNames(const std::vector<Mutare>& moves) {
    std::vector<std::string> names;
    for (const Mutare& move : moves)
        names.push_back(moveName(move));
    std::sort(names.begin(), names.end());
    return names;
}

// The coin never changes a root score (each reply window depends on the best score alone), so
// the root can end with exactly the moves that score the highest: the first of them is taken
// outright, each later one on a 1 and kept by 0s after it.
std::vector<Mutare> choosableMoves(const SearchReport& report) {
    std::vector<Mutare> moves;
    if (report.rootScores.empty())
        return moves;
    const int best = *std::max_element(report.rootScores.begin(), report.rootScores.end());
    for (std::size_t i = 0; i < report.rootScores.size(); ++i) {
        if (report.rootScores[i] == best)
            moves.push_back(report.rootMoves[i]);
    }
    return moves;
}

void expectRootChoosesTheBestMoves(Board& b, int colour, int depth) {
    const BoardSnapshot before = BoardSnapshot::of(b);
    const std::vector<Mutare> best = PlainMinimax::bestMoves(b, depth, colour);
    const RootSearch heads = searchRoot(b, colour, depth, 1);
    const RootSearch tails = searchRoot(b, colour, depth, 0);
    ASSERT_EQ(BoardSnapshot::of(b), before);

    const std::vector<Mutare> choosable = choosableMoves(tails.report);
    EXPECT_EQ(moveNames(choosable), moveNames(best)) << "depth " << depth;
    if (choosable.empty()) {
        EXPECT_TRUE(tails.move.empty());
        return;
    }
    // A coin always 0 keeps the first of them, a coin always 1 takes the last.
    EXPECT_EQ(moveName(tails.move), moveName(choosable.front()));
    EXPECT_EQ(moveName(heads.move), moveName(choosable.back()));
}

TEST(RootChoice, IsAMoveOfHighestValueAfterRandomPlay) {
    std::mt19937 random(2026);
    for (int game = 0; game < 120 && !testing::Test::HasFailure(); ++game) {
        Board b;
        b.initBoard();
        const int plies = std::uniform_int_distribution<int>(0, 60)(random);
        const int colour = playRandomMoves(b, random, plies).moves % 2 == 0 ? 1 : -1;
        SCOPED_TRACE("game " + std::to_string(game));
        for (int depth = 1; depth <= (game % 8 == 0 ? 3 : 2); ++depth)
            expectRootChoosesTheBestMoves(b, colour, depth);
    }
}

TEST(RootChoice, IsAMoveOfHighestValueInEndgames) {
    std::mt19937 random(7);
    for (int i = 0; i < 200 && !testing::Test::HasFailure(); ++i) {
        const int colour = i % 2 == 0 ? 1 : -1;
        Board b;
        setUpRandomEndgame(b, random, 4, colour);
        SCOPED_TRACE("endgame " + std::to_string(i));
        for (int depth = 1; depth <= 3; ++depth)
            expectRootChoosesTheBestMoves(b, colour, depth);
    }
}

}  // namespace
