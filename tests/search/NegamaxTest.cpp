/*
 * Tests the negamax search and the root's choice of move, on small hand-placed positions and on
 * the initial position with moves played. Each expected score is worked out with Negamax::evaluate
 * on the position that the best line reaches. Many tests take a BoardSnapshot before searching and
 * compare it afterwards, to show that the search leaves the caller's board as it found it. Root
 * searches go through searchRoot with the coin fixed at 0 or 1: 0 keeps the first move of the best
 * score and 1 takes the last. The number of tosses is checked against tiesWithTheBest.
 * Parameterised suites cover promotions, mating and stalemating root moves, board restoration and
 * the capture order of BubbleSort.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "board/Board.h"
#include "board/Piesa.h"
#include "board/Rules.h"
#include "search/Negamax.h"
#include "tests/support/BenchmarkSuite.h"
#include "tests/support/BoardFixture.h"
#include "tests/support/BoardSnapshot.h"
#include "tests/support/SquareText.h"
#include "tests/support/TestSearch.h"

namespace {

// How many root moves tied with the best score before them: the moves that need a coin.
int tiesWithTheBest(const std::vector<int>& rootScores) {
    // Ties are counted against the running best, not the final one. For example, {3, 5, 5, 2, 5}
    // gives 2. {5, 5, 7} gives 1, because the toss between the two 5s still counts after 7 beats
    // them.
    int ties = 0;
    int best = INT_MIN;
    for (const int score : rootScores) {
        if (score == best)
            ++ties;
        best = std::max(best, score);
    }
    return ties;
}

// Requires a non-empty list.
int bestRootScore(const std::vector<int>& rootScores) {
    return *std::max_element(rootScores.begin(), rootScores.end());
}

// True when no piece of `colour` has a generated move. Pieces of the other colour pass the first
// half of the test, and once noMove turns false it stays false.
bool hasNoMove(Board& b, int colour) {
    bool noMove = true;
    b.forEachPiece([&](Piesa& piece) {
        noMove = noMove && (piece.Color != colour || piece.genMoves(b).empty());
    });
    return noMove;
}

// Scores a position built from scratch, from `colour`'s side, so that an expected search score can
// be written as the position its best line reaches.
int evaluatePieces(std::string_view pieces, int colour) {
    Board b;
    setUpPieces(b, pieces);
    return Negamax::evaluate(b, colour);
}

// White to move mates with Ra8; Black to move has no move at all there.
constexpr std::string_view kBackRankMateInOne = "w Kg1 Ra1 b Kh8 Pg7 Ph7";
constexpr std::string_view kBackRankMated = "w Kg1 Ra8 b Kh8 Pg7 Ph7";
// Black to move is stalemated.
constexpr std::string_view kStalemated = "w Kf7 Qg6 b Kh8";

// Depth 0 must return the plain evaluation for every window, narrow, wide or at INT_MIN, so the
// result must not depend on alpha or beta at all.
TEST(NegaMax, DepthZeroReturnsTheEvaluationWhateverTheWindow) {
    const std::vector<std::pair<int, int>> windows{
        {INT_MIN, INT_MAX}, {-100, -99},   {0, 1},
        {5000, 6000},       {-3000, 3000}, {INT_MIN, INT_MIN + 1}};
    // The empty move string leaves the initial position.
    for (const std::string_view moves : {"", "e2e4", "e2e4 d7d5 e4d5 d8d5"}) {
        Board b;
        b.initBoard();
        playCoordinateMoves(b, moves);
        for (const int colour : {1, -1}) {
            for (const auto& [alpha, beta] : windows) {
                EXPECT_EQ(Negamax::negaMax(b, 0, colour, alpha, beta), Negamax::evaluate(b, colour))
                    << moves << " colour " << colour << " window " << alpha << " " << beta;
            }
        }
    }
}

// Selects the expected score for a side without a move: the mate score when `mated` is set,
// otherwise 0.
struct NoMoveCase {
    std::string_view pieces;  // Black to move has no move
    bool mated;
};

// Black is to move in each case. Depths 1 to 3 are searched on one board, so the snapshot taken
// once must hold after all of them.
TEST(NegaMax, ASideWithoutAMoveIsMatedOrStalemated) {
    for (const NoMoveCase& c : {NoMoveCase{kBackRankMated, true}, NoMoveCase{kStalemated, false},
                                NoMoveCase{"w Ke1 Qa1 b Pa2", false}}) {  // no king: no mate
        Board b;
        setUpPieces(b, c.pieces);
        const BoardSnapshot before = BoardSnapshot::of(b);
        for (int depth = 1; depth <= 3; ++depth) {
            // The nearer the mate, the more plies are left to search and the lower the score.
            const int worth = c.mated ? -(Negamax::kMateScore + depth) : 0;
            // The worth comes back raised to alpha. At depth 1, alpha -kMateScore-2 lies below the
            // worth -kMateScore-1, so the worth is returned. At depth 2 the two are equal. At
            // depth 3, alpha exceeds -kMateScore-3, so alpha itself is returned.
            for (const int alpha : {INT_MIN, -Negamax::kMateScore - 2, -500, 0, 777}) {
                EXPECT_EQ(Negamax::negaMax(b, depth, -1, alpha, INT_MAX), std::max(alpha, worth))
                    << c.pieces << " depth " << depth << " alpha " << alpha;
            }
            // The last ply's null-window shortcut agrees.
            EXPECT_EQ(Negamax::negaMax(b, depth, -1, worth - 1, worth), worth) << c.pieces;
        }
        EXPECT_EQ(BoardSnapshot::of(b), before);
    }
}

// Only the two kings are on the board. Alpha 5000 is expected back at every depth and for both
// sides, so no line reaches it and the result is held at alpha, never below it.
TEST(NegaMax, TheScoreNeverFallsBelowAlpha) {
    Board b;
    setUpPieces(b, "w Ke1 b Ke8");
    for (int depth = 1; depth <= 3; ++depth) {
        EXPECT_EQ(Negamax::negaMax(b, depth, 1, 5000, 6000), 5000) << depth;
        EXPECT_EQ(Negamax::negaMax(b, depth, -1, 5000, 6000), 5000) << depth;
    }
}

// With beta 0, the first root move Rxd8, worth 500, already reaches beta, and the search returns
// that 500 rather than beta itself.
TEST(NegaMax, CutOffReturnsTheScoreThatReachedBeta) {
    // The rook on d1 is scanned before the king and tries Rxd8 first: 500 for White.
    Board b;
    setUpPieces(b, "w Ke1 Rd1 b Ke8 Qd8");
    const int afterCapture = evaluatePieces("w Ke1 Rd8 b Ke8", 1);
    // Pins the capture's worth, so the windows below are known to sit beneath it.
    ASSERT_EQ(afterCapture, 500);
    EXPECT_EQ(Negamax::negaMax(b, 1, 1, -100, 0), afterCapture);
    // A beta equal to the score also counts as reached, and the score is still returned.
    EXPECT_EQ(Negamax::negaMax(b, 1, 1, -100, afterCapture), afterCapture);
}

// One promotion case: `colour` moves, and its best depth-1 move promotes the pawn on `pawn`.
struct PromotionCase {
    std::string_view name;
    std::string_view pieces;
    int colour;
    std::string_view pawn;            // the promoting pawn's square
    std::string_view bestAfterwards;  // the position after the best move, a promotion
};

// Names the case in test listings.
void PrintTo(const PromotionCase& c, std::ostream* os) {
    *os << c.name;
}

class PromotionBelowTheRoot : public testing::TestWithParam<PromotionCase> {};

// At depth 1 the mover's best move is the promotion, so the search must score the pawn as a queen
// on the last rank. Afterwards the very same pawn object has to stand on its square again, still a
// pawn.
TEST_P(PromotionBelowTheRoot, MakesAQueenAndPutsTheSamePawnBack) {
    const PromotionCase& c = GetParam();
    Board b;
    setUpPieces(b, c.pieces);
    // Kept so the test can check that the piece put back is this object and not a new pawn.
    Piesa* pawn = b.getPieceOnPosition(sq(c.pawn));
    ASSERT_NE(pawn, nullptr);
    const BoardSnapshot before = BoardSnapshot::of(b);

    EXPECT_EQ(Negamax::negaMax(b, 1, c.colour, INT_MIN, INT_MAX),
              evaluatePieces(c.bestAfterwards, c.colour));

    EXPECT_EQ(BoardSnapshot::of(b), before);
    EXPECT_EQ(b.getPieceOnPosition(sq(c.pawn)), pawn);
    // The piece's own position field must be restored, as well as the board's square.
    EXPECT_EQ(pawn->p, sq(c.pawn));
    EXPECT_EQ(pawn->kind(), PieceKind::Pawn);
    // Deeper lines move the new queen on; the board still comes back whole.
    for (int depth = 2; depth <= 3; ++depth) {
        (void)Negamax::negaMax(b, depth, c.colour, INT_MIN, INT_MAX);
        EXPECT_EQ(BoardSnapshot::of(b), before) << depth;
    }
}

// Covers pushes and captures for both colours; each capture takes the piece on the promotion
// square (Ra8, Nh1). Test names come from each case's `name`.
INSTANTIATE_TEST_SUITE_P(
    Cases, PromotionBelowTheRoot,
    testing::Values(
        PromotionCase{"WhitePush", "w Kh1 Pa7 b Kh5", 1, "a7", "w Kh1 Qa8 b Kh5"},
        PromotionCase{"WhiteCapture", "w Kh1 Pb7 b Kh5 Ra8", 1, "b7", "w Kh1 Qa8 b Kh5"},
        PromotionCase{"BlackPush", "w Ka4 b Kh8 Pa2", -1, "a2", "w Ka4 b Kh8 Qa1"},
        PromotionCase{"BlackCapture", "w Ka4 Nh1 b Kh8 Pg2", -1, "g2", "w Ka4 b Kh8 Qh1"}),
    [](const testing::TestParamInfo<PromotionCase>& info) { return std::string(info.param.name); });

TEST(NextMove, TheRootSearchesAPawnOnItsLastRankAsAQueen) {
    // The pawn is scanned before the king, so a8 is the first root move and gets the whole
    // window: its score is exact.
    Board b;
    setUpPieces(b, "w Pa7 Kf8 b Kh5");
    Piesa* pawn = b.getPieceOnPosition(sq("a7"));
    const BoardSnapshot before = BoardSnapshot::of(b);

    // Depth 0 and coin 0, so each root score is the evaluation of the position after the move.
    const RootSearch leaf = searchRoot(b, 1, 0, 0);
    ASSERT_FALSE(leaf.report.rootScores.empty());
    EXPECT_EQ(leaf.report.rootScores.front(), evaluatePieces("w Qa8 Kf8 b Kh5", 1));
    // The record names the pawn; the game makes the queen.
    EXPECT_EQ(leaf.move.p, pawn);
    EXPECT_EQ(leaf.move.pos, sq("a8"));

    EXPECT_EQ(BoardSnapshot::of(b), before);
    // The root must not leave the queen on the board: the original pawn object is back on a7.
    EXPECT_EQ(b.getPieceOnPosition(sq("a7")), pawn);
    EXPECT_EQ(pawn->kind(), PieceKind::Pawn);
}

// `colour` moves at the root and searches `depth` plies; `mate` says whether some root move mates.
struct NoReplyCase {
    std::string_view name;
    std::string_view pieces;
    int colour;
    int depth;
    bool mate;  // else stalemate
};

// Names the case in test listings.
void PrintTo(const NoReplyCase& c, std::ostream* os) {
    *os << c.name;
}

class RootMoveLeavingNoReply : public testing::TestWithParam<NoReplyCase> {};

// Both coin values are tried, each on a fresh board, because the chosen move is then played on
// that board.
TEST_P(RootMoveLeavingNoReply, IsChosenWhenItMatesAndAvoidedWhenItStalemates) {
    const NoReplyCase& c = GetParam();
    for (const int coin : {0, 1}) {
        Board b;
        setUpPieces(b, c.pieces);
        const BoardSnapshot before = BoardSnapshot::of(b);

        const RootSearch run = searchRoot(b, c.colour, c.depth, coin);

        EXPECT_EQ(BoardSnapshot::of(b), before);
        const std::vector<int>& scores = run.report.rootScores;
        // A mate leaves the opponent mated with all `depth` plies still to search.
        const int mateScore = Negamax::kMateScore + c.depth;
        // Exactly one root move scores the mate in the mate cases. None does in the stalemate
        // cases, where the reply without a move scores 0 instead.
        EXPECT_EQ(std::count(scores.begin(), scores.end(), mateScore), c.mate ? 1 : 0);
        EXPECT_EQ(run.coinTosses, tiesWithTheBest(scores));

        ASSERT_FALSE(run.move.empty());
        // Playing the chosen move shows the choice: the opponent is left without a move only in
        // the mate cases, so a stalemating knight move is never taken.
        b.move(*run.move.p, run.move.pos);
        EXPECT_EQ(hasNoMove(b, -c.colour), c.mate) << "coin " << coin;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RootMoveLeavingNoReply,
    testing::Values(NoReplyCase{"MateDepth1", kBackRankMateInOne, 1, 1, true},
                    NoReplyCase{"MateDepth2", kBackRankMateInOne, 1, 2, true},
                    NoReplyCase{"MateDepth3", kBackRankMateInOne, 1, 3, true},
                    NoReplyCase{"BlackMatesDepth3", "b Kg8 Ra8 w Kh1 Pg2 Ph2", -1, 3, true},
                    // King and knight cannot mate: Ng5 and Nf6 leave Black no move, a draw that
                    // gives the knight away.
                    NoReplyCase{"StalemateDepth2", "w Kf7 Ne4 b Kh8", 1, 2, false},
                    NoReplyCase{"StalemateDepth3", "w Kf7 Ne4 b Kh8", 1, 3, false}),
    [](const testing::TestParamInfo<NoReplyCase>& info) { return std::string(info.param.name); });

TEST(NextMove, TheCoinChoosesAmongTheMovesOfTheBestScore) {
    // From the initial position the knights' moves to the rim tie, and so do others.
    bool sawTie = false;
    for (const std::string_view moves : {"", "e2e4 e7e5", "e2e4 d7d5 e4d5 d8d5"}) {
        for (int depth = 0; depth <= 2; ++depth) {
            Board b;
            b.initBoard();
            playCoordinateMoves(b, moves);
            // The same position is searched with coin 0 and with coin 1.
            const RootSearch tails = searchRoot(b, 1, depth, 0);
            const RootSearch heads = searchRoot(b, 1, depth, 1);
            // The tails run's scores also index the heads run's moves. This holds only if the coin
            // changes neither the scores nor the order of the root moves.
            const std::vector<int>& scores = tails.report.rootScores;
            const int best = bestRootScore(scores);
            const auto first = std::find(scores.begin(), scores.end(), best);
            const auto last = std::find(scores.rbegin(), scores.rend(), best);
            const std::size_t firstIndex = static_cast<std::size_t>(first - scores.begin());
            // Turns the reverse offset into a forward index. With 20 scores and the best found 3
            // from the end, lastIndex is 20 - 1 - 3 = 16.
            const std::size_t lastIndex =
                scores.size() - 1 - static_cast<std::size_t>(last - scores.rbegin());
            EXPECT_EQ(tails.move.p, tails.report.rootMoves[firstIndex].p) << moves << " " << depth;
            EXPECT_EQ(tails.move.pos, tails.report.rootMoves[firstIndex].pos);
            EXPECT_EQ(heads.move.p, heads.report.rootMoves[lastIndex].p) << moves << " " << depth;
            EXPECT_EQ(heads.move.pos, heads.report.rootMoves[lastIndex].pos);
            // Unless some position has two best moves, the first and last would coincide and the
            // coin would go untested.
            sawTie = sawTie || firstIndex != lastIndex;
        }
    }
    EXPECT_TRUE(sawTie);
}

// With coin 0, across three positions and depths 0 to 2, the number of tosses must equal the moves
// that tied the running best.
TEST(NextMove, TossesTheCoinOnlyBetweenEqualScores) {
    for (const std::string_view moves : {"", "e2e4 e7e5", "e2e4 d7d5 e4d5 d8d5"}) {
        for (int depth = 0; depth <= 2; ++depth) {
            Board b;
            b.initBoard();
            playCoordinateMoves(b, moves);
            const RootSearch run = searchRoot(b, 1, depth, 0);
            EXPECT_EQ(run.coinTosses, tiesWithTheBest(run.report.rootScores))
                << moves << " depth " << depth;
        }
    }
}

// The engine, Black, has no move in either position, so the root reports nothing: no move, no
// scores, no nodes and no tosses, whatever the depth and coin.
TEST(NextMove, NoMoveForTheEngineGivesAnEmptyRecord) {
    for (const std::string_view pieces : {kBackRankMated, kStalemated}) {
        Board b;
        setUpPieces(b, pieces);
        const BoardSnapshot before = BoardSnapshot::of(b);
        const RootSearch run = searchRoot(b, -1, 6, 1);
        EXPECT_TRUE(run.move.empty()) << pieces;
        EXPECT_EQ(run.move.p, nullptr);
        EXPECT_TRUE(run.report.rootScores.empty());
        EXPECT_EQ(run.report.nodes, 0U);
        EXPECT_EQ(run.coinTosses, 0);
        EXPECT_EQ(BoardSnapshot::of(b), before);
    }
}

struct RestoreCase {
    std::string_view name;
    std::string_view pieces;  // empty: the initial position with `moves` played
    std::string_view moves;
    int depth;
};

// Names the case in test listings.
void PrintTo(const RestoreCase& c, std::ostream* os) {
    *os << c.name;
}

class BoardAfterSearch : public testing::TestWithParam<RestoreCase> {};

// For both colours, the root search and a full-window negaMax one ply deeper must each leave the
// snapshot unchanged.
TEST_P(BoardAfterSearch, IsExactlyAsBefore) {
    const RestoreCase& c = GetParam();
    Board b;
    setUpPosition(b, c.pieces, c.moves);
    const BoardSnapshot before = BoardSnapshot::of(b);
    for (const int colour : {1, -1}) {
        const RootSearch run = searchRoot(b, colour, c.depth, 1);
        // Each position gives both sides a move.
        EXPECT_FALSE(run.move.empty()) << colour;
        EXPECT_EQ(BoardSnapshot::of(b), before) << "nextMove for " << colour;
        (void)Negamax::negaMax(b, c.depth + 1, colour, INT_MIN, INT_MAX);
        EXPECT_EQ(BoardSnapshot::of(b), before) << "negaMax for " << colour;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Positions, BoardAfterSearch,
    testing::Values(
        // Pawns on both seventh ranks that promote by pushes and by captures, queens en prise.
        RestoreCase{"PromotionsAndCaptures",
                    "w Kg1 Qd1 Rb1 Bc1 Nc3 Pa7 Pc7 Pe5 b Ke8 Qd8 Rb8 Nf6 Pa2 Pb2 Pd4", "", 2},
        RestoreCase{"RooksAndPromotingPawns", "w Ke1 Ra1 Rh1 Pb7 Pg7 b Ke8 Ra8 Rh8 Pb2 Pg2", "", 3},
        RestoreCase{"OpenCentre", "", "e2e4 d7d5 e4d5 d8d5 b1c3 d5a5 d2d4 g8f6", 2}),
    [](const testing::TestParamInfo<RestoreCase>& info) { return std::string(info.param.name); });

// One BubbleSort case: the piece on `mover`, its destinations in `moves`, and the order expected
// after sorting.
struct SortCase {
    std::string_view name;
    std::string_view mover;
    std::vector<Position> moves;
    std::vector<Position> expected;
};

// Names the case in test listings.
void PrintTo(const SortCase& c, std::ostream* os) {
    *os << c.name;
}

class BubbleSortOrder : public testing::TestWithParam<SortCase> {};

TEST_P(BubbleSortOrder, PutsTheMostValuableCapturesFirst) {
    const SortCase& c = GetParam();
    Board b;
    // One board serves every case. Destinations are given directly, not generated, so a case may
    // list any square.
    setUpPieces(b, "w Kh1 Qd4 Pc3 b Kh8 Qa7 Rg4 Bb6 Nd6 Nb4 Pe5");
    const BoardSnapshot before = BoardSnapshot::of(b);
    MoveList moves;
    for (const Position to : c.moves)
        moves.push_back(to);

    // Reorders `moves` in place by what stands on each destination, and must return that same
    // list.
    const MoveList& sorted = Negamax::BubbleSort(*b.getPieceOnPosition(sq(c.mover)), moves, b);

    EXPECT_EQ(&sorted, &moves);
    // Equal values keep their given order, as the knight and quiet-move cases show.
    EXPECT_EQ(std::vector<Position>(moves.begin(), moves.end()), c.expected);
    EXPECT_EQ(BoardSnapshot::of(b), before);
}

// Both positions are treated as off the board. The case that uses them expects them to count
// nothing and to stay behind the capture, in their given order.
const Position kOffBoardLow(0, 0);
const Position kOffBoardHigh(9, 4);

// The cases put king before queen, rook and bishop before knights, and any capture before own
// pieces, quiet moves and off-board squares, which count nothing. Black's knight on d6 checks the
// same order for the other colour.
INSTANTIATE_TEST_SUITE_P(
    Cases, BubbleSortOrder,
    testing::Values(
        // A quiet move, the capture of a knight, a quiet move, the capture of a rook.
        SortCase{"RookKnightThenQuietInOrder",
                 "d4",
                 {sq("d5"), sq("d6"), sq("c4"), sq("g4")},
                 {sq("g4"), sq("d6"), sq("d5"), sq("c4")}},
        SortCase{"Empty", "d4", {}, {}}, SortCase{"Single", "d4", {sq("d5")}, {sq("d5")}},
        SortCase{"OwnPieceCountsNothing", "d4", {sq("c3"), sq("e5")}, {sq("e5"), sq("c3")}},
        SortCase{"OffBoardCountsNothing",
                 "d4",
                 {kOffBoardLow, kOffBoardHigh, sq("e5")},
                 {sq("e5"), kOffBoardLow, kOffBoardHigh}},
        SortCase{"BishopBeforeKnightsThatKeepTheirOrder",
                 "d4",
                 {sq("b4"), sq("d6"), sq("b6")},
                 {sq("b6"), sq("b4"), sq("d6")}},
        SortCase{"KingBeforeQueen", "d4", {sq("a7"), sq("h8")}, {sq("h8"), sq("a7")}},
        SortCase{
            "BlackMover", "d6", {sq("e5"), sq("c3"), sq("d4")}, {sq("d4"), sq("c3"), sq("e5")}}),
    [](const testing::TestParamInfo<SortCase>& info) { return std::string(info.param.name); });

}  // namespace
