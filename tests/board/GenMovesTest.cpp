#include <gtest/gtest.h>

#include <string>

#include "board/Board.h"
#include "board/Piesa.h"
#include "tests/support/BoardFixture.h"
#include "tests/support/BoardSnapshot.h"
#include "tests/support/SquareText.h"

namespace {

struct GenMovesCase {
    const char* name;
    const char* pieces;  // nullptr: the initial position
    const char* piece;
    const char* expected;  // the list in the generator's order
};

class GenMovesTest : public testing::TestWithParam<GenMovesCase> {};

// Every list is checked in order, the board must be exactly as before (many cases test
// captures, which the legality filter lifts off and puts back), and a second call must give
// the same list.
TEST_P(GenMovesTest, ListsTheLegalDestinationsInOrderAndRestoresTheBoard) {
    const GenMovesCase& c = GetParam();
    Board b;
    if (c.pieces == nullptr) {
        b.initBoard();
    } else {
        setUpPieces(b, c.pieces);
    }
    Piesa& piece = *b.getPieceOnPosition(sq(c.piece));
    const BoardSnapshot before = BoardSnapshot::of(b);

    EXPECT_EQ(squareNames(piece.genMoves(b)), c.expected);
    EXPECT_EQ(BoardSnapshot::of(b), before);
    EXPECT_EQ(squareNames(piece.genMoves(b)), c.expected);
}

std::string caseName(const testing::TestParamInfo<GenMovesCase>& info) {
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(InitialPosition, GenMovesTest,
                         testing::Values(GenMovesCase{"WhiteRookA1", nullptr, "a1", ""},
                                         GenMovesCase{"BlackRookH8", nullptr, "h8", ""},
                                         GenMovesCase{"WhiteBishopC1", nullptr, "c1", ""},
                                         GenMovesCase{"BlackBishopF8", nullptr, "f8", ""},
                                         GenMovesCase{"WhiteQueen", nullptr, "d1", ""},
                                         GenMovesCase{"BlackQueen", nullptr, "d8", ""},
                                         GenMovesCase{"WhiteKnightB1", nullptr, "b1", "c3 a3"},
                                         GenMovesCase{"WhiteKnightG1", nullptr, "g1", "h3 f3"},
                                         GenMovesCase{"BlackKnightB8", nullptr, "b8", "c6 a6"},
                                         GenMovesCase{"WhitePawnE2", nullptr, "e2", "e3 e4"},
                                         GenMovesCase{"BlackPawnE7", nullptr, "e7", "e6 e5"},
                                         GenMovesCase{"WhiteKing", nullptr, "e1", ""},
                                         GenMovesCase{"BlackKing", nullptr, "e8", ""}),
                         caseName);

INSTANTIATE_TEST_SUITE_P(
    Rook, GenMovesTest,
    testing::Values(
        // Whole file upwards, then whole rank left to right, never outward from the rook.
        GenMovesCase{"OpenLines", "w Kh2 Rd4 b Ka8", "d4",
                     "d1 d2 d3 d5 d6 d7 d8 a4 b4 c4 e4 f4 g4 h4"},
        GenMovesCase{"OwnBlockerAndEnemy", "w Kh1 Rd4 Nd2 b Ka8 Nd6", "d4",
                     "d3 d5 d6 a4 b4 c4 e4 f4 g4 h4"},
        GenMovesCase{"PinnedOnTheFile", "w Ke1 Re3 b Re7 Ka8", "e3", "e2 e4 e5 e6 e7"}),
    caseName);

INSTANTIATE_TEST_SUITE_P(
    Bishop, GenMovesTest,
    testing::Values(
        GenMovesCase{"OpenDiagonals", "w Ka2 Bd4 b Kh4", "d4",
                     "e5 f6 g7 h8 c3 b2 a1 e3 f2 g1 c5 b6 a7"},
        // d2 is refused by the filter without ending the ray, so e3 still blocks the check.
        GenMovesCase{"BlocksCheckBehindARefusal", "w Ke1 Bc1 b Re8 Ka8", "c1", "e3"},
        // The ray stops before its own piece on f6 and at the enemy piece on b2.
        GenMovesCase{"RaysStopAtPieces", "w Kh1 Bd4 Pf6 b Ka8 Nb2", "d4",
                     "e5 c3 b2 e3 f2 g1 c5 b6 a7"}),
    caseName);

INSTANTIATE_TEST_SUITE_P(
    Queen, GenMovesTest,
    testing::Values(
        // Ring 1 alone already lists more than five squares.
        GenMovesCase{"CutOffAfterRingOneFromD4", "w Kh1 Qd4 b Ka8", "d4",
                     "e4 c4 d5 e5 c5 d3 e3 c3"},
        GenMovesCase{"CutOffAfterRingTwoFromA1", "w Kh5 Qa1 b Ke8", "a1", "b1 a2 b2 c1 a3 c3"},
        // Five after ring 1 is not over the limit; ring 2 is listed whole.
        GenMovesCase{"CutOffAfterRingTwoFromD1", "w Kh7 Qd1 b Ka7", "d1",
                     "e1 c1 d2 e2 c2 f1 b1 d3 f3 b3"},
        // The sixth square comes at ring 6: h1 is never listed.
        GenMovesCase{"CutOffAtTheSixthSquare", "w Ka2 Qa1 Pb2 b Kh8", "a1", "b1 c1 d1 e1 f1 g1"},
        // In check, only the capture of the checker at distance 7 is legal: the rings go on
        // while the list stays short.
        GenMovesCase{"BoxedInReachesTheFarRings", "w Kh1 Qa1 b Rh8 Ke8", "a1", "h8"}),
    caseName);

INSTANTIATE_TEST_SUITE_P(Knight, GenMovesTest,
                         testing::Values(GenMovesCase{"CapturesOrBlocksTheChecker",
                                                      "w Ke1 Nc4 b Re5 Ka8", "c4", "e5 e3"},
                                         GenMovesCase{"Pinned", "w Ke1 Ne2 b Re8 Ka8", "e2", ""},
                                         GenMovesCase{"Corner", "w Ke1 Nh8 b Ka1 Pf7", "h8",
                                                      "f7 g6"}),
                         caseName);

INSTANTIATE_TEST_SUITE_P(
    Pawn, GenMovesTest,
    testing::Values(
        GenMovesCase{"CapturesThenPush", "w Ke1 Pe4 b Ke8 Pd5 Nf5", "e4", "d5 f5 e5"},
        GenMovesCase{"BlackCapturesThenPushes", "w Ke1 Pc6 Ne6 b Ke8 Pd7", "d7", "c6 e6 d6 d5"},
        // d5 has just come from d7, but an empty diagonal is never a destination.
        GenMovesCase{"NoEnPassant", "w Ke1 Pe5 b Ke8 Pd5", "e5", "e6"},
        GenMovesCase{"BlockedAhead", "w Ke1 Pe2 b Ke8 Ne3", "e2", ""},
        GenMovesCase{"BlockedTwoAhead", "w Ke1 Pe2 b Ke8 Pe4", "e2", "e3"},
        GenMovesCase{"PieceAheadIsNotCaptured", "w Ke1 Pe4 b Ke8 Pe5", "e4", ""},
        GenMovesCase{"NoDoublePushOffTheStartRank", "w Ke1 Pe3 b Ke8", "e3", "e4"},
        GenMovesCase{"BlackOnSecondRank", "w Ka8 b Kh8 Pe2", "e2", "e1"},
        GenMovesCase{"OwnPieceOnTheDiagonal", "w Ke1 Pe4 Nd5 b Ke8 Pf5 Pe5", "e4", "f5"},
        GenMovesCase{"PinnedTakesThePinner", "w Ke1 Pd2 b Bc3 Ka8", "d2", "c3"},
        GenMovesCase{"WhiteOnTheFarRank", "w Ka1 Pe8 b Kh1", "e8", ""},
        GenMovesCase{"BlackOnTheFarRank", "w Ka8 b Kh8 Pe1", "e1", ""}),
    caseName);

INSTANTIATE_TEST_SUITE_P(
    King, GenMovesTest,
    testing::Values(
        GenMovesCase{"AloneOnE4", "w Ke4 b Ka8", "e4", "d4 f4 e3 d3 f3 e5 d5 f5"},
        GenMovesCase{"InTheCorner", "w Ka1 b Kh8", "a1", "b1 a2 b2"},
        GenMovesCase{"BlackBesideAWhitePawn", "w Ka1 Pd3 b Ke5", "e5", "d5 f5 d4 f4 e6 d6 f6"},
        GenMovesCase{"NextToTheOtherKing", "w Ke4 b Ke6", "e4", "d4 f4 e3 d3 f3"},
        // The black pawn on d6 attacks e5 (and c5) but not d5, the square in front of it.
        GenMovesCase{"BesideAnEnemyPawn", "w Ke4 b Ka8 Pd6", "e4", "d4 f4 e3 d3 f3 d5 f5"},
        // The king's old square is empty during the test, so f4 behind it is attacked too.
        GenMovesCase{"AlongTheCheckingRank", "w Ke4 b Ra4 Kh8", "e4", "e3 d3 f3 e5 d5 f5"},
        GenMovesCase{"TakesALoneQueen", "w Ke4 b Ka8 Qd5", "e4", "f4 e3 d5"},
        GenMovesCase{"LeavesADefendedQueen", "w Ke4 b Ka8 Qd5 Pc6", "e4", "f4 e3"},
        GenMovesCase{"NoEnemyPiecesAtAll", "w Ke4", "e4", "d4 f4 e3 d3 f3 e5 d5 f5"}),
    caseName);

// A side without a king on the board: nothing can expose it, so every candidate that the
// piece's geometry allows is listed.
INSTANTIATE_TEST_SUITE_P(NoKing, GenMovesTest,
                         testing::Values(GenMovesCase{"RookWithoutKing", "w Rd4 b Ke8 Rh4", "d4",
                                                      "d1 d2 d3 d5 d6 d7 d8 a4 b4 c4 e4 f4 g4 h4"},
                                         GenMovesCase{"KnightWithoutKing", "w Nb1 b Qb8", "b1",
                                                      "d2 c3 a3"}),
                         caseName);

}  // namespace
