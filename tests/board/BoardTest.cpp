/*
 * Checks Board's basic operations: the on-board test for squares, the initial position, moves and
 * captures, take, promote with each letter and colour, the engine's own promotions on arrival and
 * in trial promotions, and lookups at and beyond the grid's edge. Most tests take a BoardSnapshot
 * before and after an operation. The two must be equal when the operation should change nothing,
 * and again after a take-back. Throughout, the colour sets pieseAlbe and pieseNegre and the grid
 * placa_piese must hold the same pieces on their own squares.
 */
#include "board/Board.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "board/Piesa.h"
#include "board/Position.h"
#include "tests/support/BoardFixture.h"
#include "tests/support/BoardSnapshot.h"
#include "tests/support/SquareText.h"

namespace {

// Picks the set by the piece's own colour: -1 means Black's set, any other value White's.
bool inSetOf(const Board& b, const Piesa& piece) {
    return (piece.Color == -1 ? b.pieseNegre : b.pieseAlbe).contains(&piece);
}

// ---------------------------------------------------------------------------------------
// Squares

struct ChessOkCase {
    int linie;
    int coloana;
    bool onBoard;
};

// Covers the four corners, each edge one step out, negatives and far values. The static form and
// the member form must agree on each.
TEST(PositionTest, ChessOkAcceptsOnlyOneToEightBothWays) {
    const ChessOkCase cases[] = {
        {1, 1, true},  {8, 8, true},  {1, 8, true},       {8, 1, true},   {0, 4, false},
        {9, 4, false}, {4, 0, false}, {4, 9, false},      {-1, 4, false}, {4, -1, false},
        {0, 0, false}, {9, 9, false}, {-100, 100, false},
    };
    for (const ChessOkCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.linie) + "," + std::to_string(c.coloana));
        EXPECT_EQ(Position::chessOK(c.linie, c.coloana), c.onBoard);
        EXPECT_EQ(Position(c.linie, c.coloana).chessOK(), c.onBoard);
    }
}

// ---------------------------------------------------------------------------------------
// Initial position

TEST(InitBoardTest, SetsUpTheInitialPosition) {
    Board b;
    b.initBoard();
    // Indexed by coloana - 1, so a1 gets 'R' and e1 gets 'K'. Black's rank 8 uses the same
    // letters.
    const char* const backRank = "RNBQKBNR";
    for (int coloana = 1; coloana <= 8; ++coloana) {
        SCOPED_TRACE("coloana " + std::to_string(coloana));
        // Kinds are compared as hashCode letters: 'p' for pawns, capitals for the other pieces.
        const struct {
            int linie;
            int kind;
            int colour;
        } expected[] = {
            {1, backRank[coloana - 1], 1},
            {2, 'p', 1},
            {7, 'p', -1},
            {8, backRank[coloana - 1], -1},
        };
        for (const auto& e : expected) {
            const Piesa* piece = b.getPieceOnCoord(e.linie, coloana);
            ASSERT_NE(piece, nullptr) << "linie " << e.linie;
            EXPECT_EQ(piece->hashCode(), e.kind) << "linie " << e.linie;
            EXPECT_EQ(piece->Color, e.colour) << "linie " << e.linie;
        }
        for (int linie = 3; linie <= 6; ++linie) {
            EXPECT_TRUE(b.isFree(linie, coloana)) << "linie " << linie;
        }
    }
    EXPECT_EQ(b.getPieceOnCoord(1, 5)->hashCode(), 'K');
    EXPECT_EQ(b.getPieceOnCoord(8, 4)->hashCode(), 'Q');
    EXPECT_EQ(b.getPieceOnCoord(8, 4)->Color, -1);
}

TEST(InitBoardTest, SetsAndGridHoldTheSamePiecesOnTheirOwnSquares) {
    Board b;
    b.initBoard();
    // Sixteen per side. Since the grid count below must then be 32, no cell can hold a piece that
    // is missing from the sets.
    EXPECT_EQ(b.pieseAlbe.size(), 16U);
    EXPECT_EQ(b.pieseNegre.size(), 16U);
    for (const PieceSet* set : {&b.pieseAlbe, &b.pieseNegre}) {
        for (const Piesa* piece : *set) {
            EXPECT_EQ(b.getPieceOnPosition(piece->p), piece) << squareName(piece->p);
            EXPECT_EQ(piece->Color, set == &b.pieseAlbe ? 1 : -1);
        }
    }
    int occupied = 0;
    // Walks the whole grid, border rows and columns included, so a piece parked outside the 8 by 8
    // squares would also be counted.
    for (int linie = 0; linie < Board::kGridSize; ++linie) {
        for (int coloana = 0; coloana < Board::kGridSize; ++coloana) {
            if (b.placa_piese[linie][coloana] != nullptr)
                ++occupied;
        }
    }
    EXPECT_EQ(occupied, 32);
}

// ---------------------------------------------------------------------------------------
// move and take

TEST(BoardMoveTest, MoveOntoAnEmptySquare) {
    Board b;
    setUpPieces(b, "w Ke1 Nb1 b Ke8");
    Piesa& knight = *b.getPieceOnPosition(sq("b1"));
    const Position origin = knight.p;
    const BoardSnapshot before = BoardSnapshot::of(b);

    b.move(knight, sq("c3"));

    EXPECT_TRUE(b.isFree(sq("b1")));
    EXPECT_EQ(b.getPieceOnPosition(sq("c3")), &knight);
    EXPECT_EQ(knight.p, sq("c3"));
    // origin was copied before the move, so it still reads b1.
    EXPECT_EQ(origin, sq("b1"));
    const BoardSnapshot after = BoardSnapshot::of(b);
    EXPECT_EQ(after.pieseAlbe, before.pieseAlbe);
    EXPECT_EQ(after.pieseNegre, before.pieseNegre);
}

// A move onto a square held by a piece of the mover's own colour, or onto the mover's own square.
// move must ignore it.
struct NoOpMoveCase {
    const char* name;
    const char* pieces;
    const char* from;
    const char* to;
};

class BoardNoOpMoveTest : public testing::TestWithParam<NoOpMoveCase> {};

TEST_P(BoardNoOpMoveTest, ChangesNothing) {
    const NoOpMoveCase& c = GetParam();
    Board b;
    setUpPieces(b, c.pieces);
    const BoardSnapshot before = BoardSnapshot::of(b);
    b.move(*b.getPieceOnPosition(sq(c.from)), sq(c.to));
    // The whole snapshot must match: no cell, set or square has changed.
    EXPECT_EQ(BoardSnapshot::of(b), before);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BoardNoOpMoveTest,
    testing::Values(NoOpMoveCase{"WhiteOntoOwnPiece", "w Ke1 Qd1 b Ke8", "d1", "e1"},
                    NoOpMoveCase{"BlackOntoOwnPiece", "w Ke1 b Ke8 Pd7 Bc8", "c8", "d7"},
                    NoOpMoveCase{"OntoOwnSquare", "w Ke1 Qd1 b Ke8", "d1", "d1"}),
    [](const testing::TestParamInfo<NoOpMoveCase>& info) { return info.param.name; });

// from holds the mover, and to holds the opposing piece it captures.
struct CaptureCase {
    const char* name;
    const char* pieces;
    const char* from;
    const char* to;
};

class BoardCaptureTest : public testing::TestWithParam<CaptureCase> {};

TEST_P(BoardCaptureTest, CaptureAndTakeBackRestoreEverything) {
    const CaptureCase& c = GetParam();
    Board b;
    setUpPieces(b, c.pieces);
    Piesa& mover = *b.getPieceOnPosition(sq(c.from));
    // Kept by reference so the captured piece can still be checked and respawned once it has left
    // the board.
    Piesa& captured = *b.getPieceOnPosition(sq(c.to));
    const Position origin = mover.p;
    const BoardSnapshot before = BoardSnapshot::of(b);

    b.move(mover, sq(c.to));

    EXPECT_EQ(b.getPieceOnPosition(sq(c.to)), &mover);
    EXPECT_TRUE(b.isFree(origin));
    EXPECT_FALSE(inSetOf(b, captured));
    EXPECT_TRUE(inSetOf(b, mover));
    EXPECT_EQ(captured.p, sq(c.to)) << "the captured piece keeps the square it was taken on";

    // The search's take-back: the mover returns to its saved square, the captured piece is
    // put back where it was taken.
    b.move(mover, origin);
    captured.respawn(captured.p, b);
    // The whole snapshot matches, so these two calls are all the take-back needs, even for a king
    // capture.
    EXPECT_EQ(BoardSnapshot::of(b), before);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BoardCaptureTest,
    testing::Values(CaptureCase{"WhiteTakesBlack", "w Ke1 Qd1 b Ke8 Qd7", "d1", "d7"},
                    CaptureCase{"BlackTakesWhite", "w Ke1 Pe4 b Ke8 Pd5", "d5", "e4"},
                    CaptureCase{"KingTakes", "w Ke1 b Ke8 Nd2", "e1", "d2"}),
    [](const testing::TestParamInfo<CaptureCase>& info) { return info.param.name; });

TEST(BoardTakeTest, RemovesThePieceFromItsSetAndItsCell) {
    Board b;
    setUpPieces(b, "w Ke1 Qd1 b Ke8 Qd8");
    Piesa& queen = *b.getPieceOnPosition(sq("d8"));
    // take clears the cell and the set but leaves queen.p as it was, which a later respawn relies
    // on.
    b.take(queen);
    EXPECT_TRUE(b.isFree(sq("d8")));
    EXPECT_FALSE(b.pieseNegre.contains(&queen));
    EXPECT_EQ(b.pieseNegre.size(), 1U);
    // White's count is checked too, to show that take touches only the taken piece's side.
    EXPECT_EQ(b.pieseAlbe.size(), 2U);
    EXPECT_EQ(queen.p, sq("d8"));

    // Taking a piece that is no longer on the board changes nothing more.
    const BoardSnapshot after = BoardSnapshot::of(b);
    // Here the queen's cell is already empty and the queen is out of its set.
    b.take(queen);
    EXPECT_EQ(BoardSnapshot::of(b), after);
}

// ---------------------------------------------------------------------------------------
// promote

struct PromoteCase {
    const char* name;
    const char* pieces;
    const char* pawn;
    int colour;
    char letter;
    int madeKind;  // 0: no piece is made
};

class BoardPromoteTest : public testing::TestWithParam<PromoteCase> {};

TEST_P(BoardPromoteTest, ReplacesThePawnByTheLetteredPiece) {
    const PromoteCase& c = GetParam();
    Board b;
    setUpPieces(b, c.pieces);
    Piesa& pawn = *b.getPieceOnPosition(sq(c.pawn));
    const int pawnColour = pawn.Color;
    const std::size_t whites = b.pieseAlbe.size();
    const std::size_t blacks = b.pieseNegre.size();

    // Returns the new piece, or null when no piece is made.
    const Piesa* made = b.promote(pawn, c.colour, c.letter);

    EXPECT_FALSE(inSetOf(b, pawn));
    EXPECT_NE(b.getPieceOnPosition(sq(c.pawn)), &pawn);
    // Worked example: for BlackPawnToWhitePiece ("w Ka1 b Kh1 Pd1"), whites are 1 - 0 + 1 = 2 and
    // blacks are 2 - 1 = 1. For Queen, whites stay 2 - 1 + 1 = 2 and blacks stay 1.
    const std::size_t whitesAfter =
        whites - (pawnColour == 1 ? 1 : 0) + (made != nullptr && c.colour == 1 ? 1 : 0);
    const std::size_t blacksAfter =
        blacks - (pawnColour == -1 ? 1 : 0) + (made != nullptr && c.colour == -1 ? 1 : 0);
    EXPECT_EQ(b.pieseAlbe.size(), whitesAfter);
    EXPECT_EQ(b.pieseNegre.size(), blacksAfter);
    // Even when no piece is made, the pawn is still removed, which leaves its square empty.
    if (c.madeKind == 0) {
        EXPECT_EQ(made, nullptr);
        EXPECT_TRUE(b.isFree(sq(c.pawn)));
        return;
    }
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->hashCode(), c.madeKind);
    EXPECT_EQ(made->Color, c.colour);
    EXPECT_EQ(made->p, sq(c.pawn));
    EXPECT_EQ(b.getPieceOnPosition(sq(c.pawn)), made);
    EXPECT_TRUE(inSetOf(b, *made));
}

// 'K' makes a knight, while lowercase, 'p' and unknown letters make nothing. The new piece takes
// the colour argument, not the pawn's colour, and the pawn's rank is not checked.
INSTANTIATE_TEST_SUITE_P(
    Cases, BoardPromoteTest,
    testing::Values(PromoteCase{"Queen", "w Ka1 Pe8 b Kh1", "e8", 1, 'Q', 'Q'},
                    PromoteCase{"Rook", "w Ka1 Pe8 b Kh1", "e8", 1, 'R', 'R'},
                    PromoteCase{"Bishop", "w Ka1 Pe8 b Kh1", "e8", 1, 'B', 'B'},
                    PromoteCase{"Knight", "w Ka1 Pe8 b Kh1", "e8", 1, 'N', 'N'},
                    PromoteCase{"KMakesAKnight", "w Ka1 Pe8 b Kh1", "e8", 1, 'K', 'N'},
                    PromoteCase{"BlackQueen", "w Ka1 b Kh1 Pd1", "d1", -1, 'Q', 'Q'},
                    PromoteCase{"LowerCaseMakesNothing", "w Ka1 Pe8 b Kh1", "e8", 1, 'q', 0},
                    PromoteCase{"PawnLetterMakesNothing", "w Ka1 Pe8 b Kh1", "e8", 1, 'p', 0},
                    PromoteCase{"UnknownLetterMakesNothing", "w Ka1 Pe8 b Kh1", "e8", 1, 'X', 0},
                    PromoteCase{"BlackPawnToWhitePiece", "w Ka1 b Kh1 Pd1", "d1", 1, 'Q', 'Q'},
                    PromoteCase{"PawnAwayFromTheLastRank", "w Ka1 Pe4 b Kh1", "e4", 1, 'R', 'R'}),
    [](const testing::TestParamInfo<PromoteCase>& info) { return info.param.name; });

TEST(BoardPromoteColourTest, ColourOtherThanWhiteOrBlackChangesNothing) {
    // Only 1 and -1 are colours. Any other value must leave the board untouched, the pawn
    // included.
    for (const int colour : {0, 2, -2}) {
        SCOPED_TRACE(colour);
        Board b;
        setUpPieces(b, "w Ka1 Pe8 b Kh1");
        const BoardSnapshot before = BoardSnapshot::of(b);
        EXPECT_EQ(b.promote(*b.getPieceOnPosition(sq("e8")), colour, 'Q'), nullptr);
        EXPECT_EQ(BoardSnapshot::of(b), before);
    }
}

// ---------------------------------------------------------------------------------------
// The engine's own promotion: in the game, and in the search's trials

TEST(BoardPromoteOnArrivalTest, OnlyAPawnOnItsFarRankBecomesAQueen) {
    // Only a pawn on its own colour's far rank is promoted: rank 8 for White, rank 1 for Black. A
    // pawn one rank short, a pawn on the other side's far rank, and a non-pawn on a far rank are
    // left as they are.
    const struct {
        const char* pieces;
        const char* piece;
        bool promoted;
    } cases[] = {
        {"w Ka1 Pe8 b Kh1", "e8", true},  {"w Ka1 b Kh1 Pd1", "d1", true},
        {"w Ka1 Pe7 b Kh1", "e7", false}, {"w Ka1 b Kh1 Pd8", "d8", false},
        {"w Ka1 Re8 b Kh1", "e8", false}, {"w Ka1 b Kh1 Nd1", "d1", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.pieces) + " " + c.piece);
        Board b;
        setUpPieces(b, c.pieces);
        Piesa& piece = *b.getPieceOnPosition(sq(c.piece));
        const int colour = piece.Color;
        const BoardSnapshot before = BoardSnapshot::of(b);
        // Unlike promote, this takes no letter. It returns a queen of the piece's own colour, or
        // null when the board is left unchanged.
        const Piesa* queen = b.promoteOnArrival(piece);
        if (!c.promoted) {
            EXPECT_EQ(queen, nullptr);
            EXPECT_EQ(BoardSnapshot::of(b), before);
            continue;
        }
        ASSERT_NE(queen, nullptr);
        EXPECT_EQ(queen->hashCode(), 'Q');
        EXPECT_EQ(queen->Color, colour);
        EXPECT_EQ(b.getPieceOnPosition(sq(c.piece)), queen);
        EXPECT_TRUE(inSetOf(b, *queen));
        EXPECT_FALSE(inSetOf(b, piece));
    }
}

// Trials nest as the search's moves do, and end last first; every queen that stands is a queen
// of its pawn's colour on the pawn's square, and the board after each end is the board before
// the trial. A second round reuses the queens of the first.
TEST(BoardTrialPromotionTest, NestedTrialsRestoreTheBoardAndReuseTheirQueens) {
    Board b;
    setUpPieces(b, "w Ka1 Pb8 Pc8 b Kh1 Pf1 Pg1");
    // The squares alternate colours (b8 White, f1 Black, c8 White, g1 Black), so trials of both
    // sides nest inside each other.
    const char* const squares[] = {"b8", "f1", "c8", "g1"};
    std::vector<const Piesa*> firstRound;
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        std::vector<std::pair<Piesa*, Piesa*>> standing;  // pawn, queen
        std::vector<BoardSnapshot> before;
        for (const char* square : squares) {
            Piesa& pawn = *b.getPieceOnPosition(sq(square));
            // Taken before each trial, so ending trial i must give back before[i].
            before.push_back(BoardSnapshot::of(b));
            Piesa& queen = b.promoteForTrial(pawn);
            EXPECT_EQ(queen.hashCode(), 'Q');
            EXPECT_EQ(queen.Color, pawn.Color);
            EXPECT_EQ(queen.p, sq(square));
            EXPECT_EQ(b.getPieceOnPosition(sq(square)), &queen);
            EXPECT_TRUE(inSetOf(b, queen));
            EXPECT_FALSE(inSetOf(b, pawn));
            standing.emplace_back(&pawn, &queen);
        }
        // i-- > 0 tests i before decrementing it, so i runs from size - 1 down to 0 without
        // wrapping. This ends the trials last first, as the search unwinds its moves.
        for (std::size_t i = standing.size(); i-- > 0;) {
            // Takes the queen first, then the pawn it stood in for.
            b.endTrialPromotion(*standing[i].second, *standing[i].first);
            EXPECT_EQ(BoardSnapshot::of(b), before[i]);
        }
        std::vector<const Piesa*> queens;
        for (const auto& [pawn, queen] : standing)
            queens.push_back(queen);
        // Compares queen addresses with those of the first round: each later trial on the same
        // square hands back the same queen object instead of making a new one.
        if (round == 0)
            firstRound = queens;
        else
            EXPECT_EQ(queens, firstRound) << "the queens of the first round are used again";
    }
}

// ---------------------------------------------------------------------------------------
// Lookups and coordinates at and beyond the edge of the grid

TEST(BoardLookupTest, OffTheBoardFindsNoPiece) {
    Board b;
    b.initBoard();
    const struct {
        int linie;
        int coloana;
    } offBoard[] = {{0, 0}, {0, 5}, {9, 5}, {5, 0}, {5, 9}, {9, 9}, {-1, 5}, {5, -1}, {100, -100}};
    for (const auto& square : offBoard) {
        SCOPED_TRACE(std::to_string(square.linie) + "," + std::to_string(square.coloana));
        EXPECT_EQ(b.getPieceOnCoord(square.linie, square.coloana), nullptr);
        EXPECT_EQ(b.getPieceOnPosition(Position(square.linie, square.coloana)), nullptr);
        EXPECT_TRUE(b.isFree(square.linie, square.coloana));
    }
    // Control cases, showing that lookups on real squares still see pieces and empty cells.
    EXPECT_FALSE(b.isFree(1, 1));
    EXPECT_FALSE(b.isFree(sq("h8")));
    EXPECT_TRUE(b.isFree(sq("e4")));
}

TEST(BoardLookupTest, PieceMovedToCellZeroDropsOutOfLookups) {
    Board b;
    setUpPieces(b, "w Ke1 Ra1 b Ke8");
    Piesa& rook = *b.getPieceOnPosition(sq("a1"));
    // Position(0, 0) is a grid cell but not a square, so move stores the rook there.
    b.move(rook, Position(0, 0));
    EXPECT_EQ(b.placa_piese[0][0], &rook);
    EXPECT_FALSE(b.isFree(0, 0));
    // getPieceOnCoord looks only at squares, so it does not find the rook, while isFree(0, 0)
    // reads the cell itself and reports it full.
    EXPECT_EQ(b.getPieceOnCoord(0, 0), nullptr);
    EXPECT_TRUE(b.isFree(sq("a1")));
}

// Coordinates outside the grid are never written: the engine's own callers never pass them,
// and a debug build stops at an assertion instead.
TEST(BoardLookupTest, MoveOutsideTheGridChangesNothing) {
    Board b;
    setUpPieces(b, "w Ke1 Ra1 b Ke8");
    const BoardSnapshot before = BoardSnapshot::of(b);
    // In a debug build the move runs in a child process that must die. In a release build it runs
    // in place, and the check below then requires the board to be left as it was.
    EXPECT_DEBUG_DEATH(b.move(*b.getPieceOnPosition(sq("a1")), Position(9, 1)), "");
    EXPECT_DEBUG_DEATH(b.move(*b.getPieceOnPosition(sq("a1")), Position(-1, 1)), "");
    EXPECT_EQ(BoardSnapshot::of(b), before);
}

}  // namespace
