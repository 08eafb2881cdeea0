// The engine's search against its plain form (ReferenceSearch) at reduced depth: the same node
// count, the same root scores in the same order, the same chosen move, and the board restored.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <random>

#include "board/Board.h"
#include "game/Game.h"
#include "search/Negamax.h"
#include "tests/support/BenchmarkSuite.h"
#include "tests/support/BoardFixture.h"
#include "tests/support/BoardSnapshot.h"
#include "tests/support/RandomPositions.h"
#include "tests/support/ReferenceSearch.h"

namespace {

// Holds one run's result: the report filled through options.report and the move returned.
struct Outcome {
    SearchReport report;
    Mutare move;
};

// A coin that both searches see toss the same sequence.
std::function<int()> seededCoin(unsigned seed) {
    // The generator is captured by value, so every call with the same seed starts a fresh
    // sequence; the reference and the engine each get their own coin with the same low-bit tosses.
    return [random = std::mt19937(seed)]() mutable { return static_cast<int>(random() & 1U); };
}

// Search is any callable taking the board and the options, which lets the function pointers of
// both searches be passed in; a search that leaves a move made fails the snapshot check.
template <typename Search>
Outcome run(Search search, Board& b, int depth, unsigned seed) {
    Outcome outcome;
    SearchOptions options;
    options.depth = depth;
    options.coinToss = seededCoin(seed);
    options.report = &outcome.report;
    const BoardSnapshot before = BoardSnapshot::of(b);
    outcome.move = search(b, options);
    EXPECT_TRUE(BoardSnapshot::of(b) == before) << "the search left the board changed";
    return outcome;
}

// The reference runs first, and since run checks that the board is restored, the engine starts
// from the same board. Matching node counts and the ordered root scores require the two to walk
// the same tree in the same move order.
void expectSameSearch(Board& b, int colour, int depth, unsigned seed) {
    Game::myColor = colour;
    const Outcome expected = run(ReferenceSearch::nextMove, b, depth, seed);
    const Outcome actual = run(Negamax::nextMove, b, depth, seed);
    EXPECT_EQ(actual.report.nodes, expected.report.nodes);
    EXPECT_EQ(actual.report.rootScores, expected.report.rootScores);
    // The piece is compared by pointer, so the same Piesa object on this board must be chosen.
    EXPECT_EQ(actual.move.p, expected.move.p);
    EXPECT_EQ(actual.move.pos, expected.move.pos);
}

// Only the reference counts nodes; the returned scores must match even when they fall outside the
// window, as with the one-wide window -30, -29.
void expectSameNegaMax(Board& b, int depth, int colour, int alpha, int beta) {
    std::uint64_t nodes = 0;
    const BoardSnapshot before = BoardSnapshot::of(b);
    const int expected = ReferenceSearch::negaMax(b, depth, colour, alpha, beta, nodes);
    EXPECT_EQ(Negamax::negaMax(b, depth, colour, alpha, beta), expected)
        << "depth " << depth << " colour " << colour << " window " << alpha << ", " << beta;
    EXPECT_TRUE(BoardSnapshot::of(b) == before);
}

}  // namespace

TEST(SearchMatchesReference, BenchmarkPositionsAtDepthThree) {
    for (const BenchmarkPosition& position : benchmarkSuite()) {
        SCOPED_TRACE(std::string(position.name));
        Board b;
        b.initBoard();
        playCoordinateMoves(b, position.moves);
        expectSameSearch(b, position.engineColour, 3, 1);
    }
}

TEST(SearchMatchesReference, BoardsReachedByRandomPlay) {
    std::mt19937 random(99);
    for (int game = 0; game < 40 && !testing::Test::HasFailure(); ++game) {
        Board b;
        b.initBoard();
        const int plies = std::uniform_int_distribution<int>(0, 80)(random);
        // Colour follows the parity of the moves actually played, which may be fewer than asked: 0
        // moves leaves White (1) to search.
        const int colour = playRandomMoves(b, random, plies).moves % 2 == 0 ? 1 : -1;
        // The game index seeds the coin, so the tosses differ from game to game but agree between
        // the two searches.
        expectSameSearch(b, colour, 2, static_cast<unsigned>(game));
    }
}

TEST(SearchMatchesReference, BoardsOfRandomPieces) {
    std::mt19937 random(5);
    for (int i = 0; i < 200 && !testing::Test::HasFailure(); ++i) {
        Board b;
        setUpRandomPieces(b, random);
        expectSameSearch(b, i % 2 == 0 ? 1 : -1, 2, static_cast<unsigned>(i));
    }
}

// Promotions below the root, captures that open lines, and a king that can be taken.
TEST(SearchMatchesReference, SmallBoardsWithPromotionsAndChecks) {
    // Each list is set up on a fresh board for each colour, so the second search does not depend
    // on the first.
    for (const char* pieces : {
             "w Ke1 Pb7 Pg7 Ra1 b Ke8 Rh8 Pa2 Nc6", "w Kg1 Qd4 Be3 Pf7 b Kh8 Rf8 Qa5 Pb2 Bc1",
             "w Ke1 Be2 Rd1 b Ke8 Qe5 Bb4 Ph2",
             "w Ke4 Qd1 b Ra4 Nc3 Pe1",  // Black has no king
         }) {
        SCOPED_TRACE(pieces);
        for (const int colour : {1, -1}) {
            Board b;
            setUpPieces(b, pieces);
            expectSameSearch(b, colour, 3, 3);
        }
    }
}

TEST(SearchMatchesReference, NegaMaxWithAnyWindow) {
    Board b;
    b.initBoard();
    playCoordinateMoves(b, "e2e4 d7d5 g1f3 b8c6 f1b5");
    // One board is reused by every call, which relies on each negaMax restoring it; depth 0 is
    // included.
    for (const int depth : {0, 1, 2, 3}) {
        for (const int colour : {1, -1}) {
            expectSameNegaMax(b, depth, colour, INT_MIN, INT_MAX);
            expectSameNegaMax(b, depth, colour, -30, -29);
            expectSameNegaMax(b, depth, colour, 0, 50);
        }
    }
}
