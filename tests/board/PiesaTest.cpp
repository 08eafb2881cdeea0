/*
 * Tests `Piesa` and `Rules` helpers in turn. It covers the letter-to-piece factory, the two ways
 * of putting a taken piece back, and the trial-move check `possibleCheck`. It also covers the king
 * lookup and the check test in `Rules`. Boards are built from setup text, and calls that must not
 * change the board are checked with a whole-board snapshot taken before and after them. In these
 * tests colour 1 is white and -1 is black.
 */
#include "board/Piesa.h"

#include <gtest/gtest.h>

#include <string>

#include "board/Board.h"
#include "board/Rege.h"
#include "board/Rules.h"
#include "tests/support/BoardFixture.h"
#include "tests/support/BoardSnapshot.h"
#include "tests/support/SquareText.h"

namespace {

// ---------------------------------------------------------------------------------------
// createPiece

TEST(CreatePieceTest, MakesTheKindOfItsLetter) {
    // Only the upper-case letters B, K, N, Q and R make a piece, and K makes a knight (`hashCode`
    // 'N'); P, lower case and anything else give `nullptr`.
    const struct {
        char letter;
        int kind;  // 0: no piece
    } cases[] = {{'B', 'B'}, {'K', 'N'}, {'N', 'N'}, {'Q', 'Q'}, {'R', 'R'}, {'P', 0},
                 {'p', 0},   {'q', 0},   {'k', 0},   {'n', 0},   {'X', 0},   {' ', 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("letter ") + c.letter);
        // Colour -1 and c6 are arbitrary; the checks below show both are stored unchanged on the
        // new piece.
        const auto piece = Piesa::createPiece(sq("c6"), -1, c.letter);
        if (c.kind == 0) {
            EXPECT_EQ(piece, nullptr);
            continue;
        }
        ASSERT_NE(piece, nullptr);
        EXPECT_EQ(piece->hashCode(), c.kind);
        EXPECT_EQ(piece->Color, -1);
        EXPECT_EQ(piece->p, sq("c6"));
    }
}

// ---------------------------------------------------------------------------------------
// spawn and respawn

TEST(SpawnTest, FillsAnEmptyCellOnly) {
    // After `take`, `spawn` on a free cell puts the object there but keeps `p` at d8 and leaves
    // the piece sets unchanged, so the cell and the piece's record disagree. On an occupied cell
    // it does nothing.
    Board b;
    setUpPieces(b, "w Ke1 Qd1 b Ke8 Qd8");
    Piesa& queen = *b.getPieceOnPosition(sq("d8"));
    b.take(queen);
    const BoardSnapshot taken = BoardSnapshot::of(b);

    queen.spawn(sq("e8"), b);  // occupied
    EXPECT_EQ(BoardSnapshot::of(b), taken);

    queen.spawn(sq("a5"), b);
    EXPECT_EQ(b.getPieceOnPosition(sq("a5")), &queen);
    EXPECT_EQ(queen.p, sq("d8")) << "spawn leaves the square alone";
    EXPECT_FALSE(b.pieseNegre.contains(&queen)) << "spawn leaves the sets alone";
}

// Unlike `spawn`, `respawn` also updates `p` and returns the black queen to `pieseNegre`, not to
// `pieseAlbe`.
TEST(RespawnTest, PutsThePieceBackOnAnEmptyCellOnly) {
    Board b;
    setUpPieces(b, "w Ke1 Qd1 b Ke8 Qd8");
    Piesa& queen = *b.getPieceOnPosition(sq("d8"));
    b.take(queen);
    const BoardSnapshot taken = BoardSnapshot::of(b);

    queen.respawn(sq("e8"), b);  // occupied
    EXPECT_EQ(BoardSnapshot::of(b), taken);
    EXPECT_EQ(queen.p, sq("d8"));

    queen.respawn(sq("a5"), b);
    EXPECT_EQ(b.getPieceOnPosition(sq("a5")), &queen);
    EXPECT_EQ(queen.p, sq("a5"));
    EXPECT_TRUE(b.pieseNegre.contains(&queen));
    EXPECT_FALSE(b.pieseAlbe.contains(&queen));
}

// Both methods must ignore coordinates off the grid on either side and far beyond it, with no
// partial update.
TEST(RespawnTest, SquaresOutsideTheGridChangeNothing) {
    Board b;
    setUpPieces(b, "w Ke1 Qd1 b Ke8 Qd8");
    Piesa& queen = *b.getPieceOnPosition(sq("d8"));
    b.take(queen);
    const BoardSnapshot taken = BoardSnapshot::of(b);
    for (const Position outside : {Position(9, 1), Position(-1, 4), Position(4, 42)}) {
        queen.spawn(outside, b);
        queen.respawn(outside, b);
        EXPECT_EQ(BoardSnapshot::of(b), taken);
    }
}

// ---------------------------------------------------------------------------------------
// possibleCheck

struct PossibleCheckCase {
    // `exposesKing` is the expected result: true when moving `mover` to `to` would leave its own
    // king attacked.
    const char* name;
    const char* pieces;
    const char* mover;
    const char* to;
    bool exposesKing;
};

class PossibleCheckTest : public testing::TestWithParam<PossibleCheckCase> {};

TEST_P(PossibleCheckTest, AnswersAndLeavesTheBoardAsItWas) {
    const PossibleCheckCase& c = GetParam();
    Board b;
    setUpPieces(b, c.pieces);
    Piesa& mover = *b.getPieceOnPosition(sq(c.mover));
    const BoardSnapshot before = BoardSnapshot::of(b);
    EXPECT_EQ(mover.possibleCheck(sq(c.to), b), c.exposesKing);
    // `possibleCheck` makes a trial move, so this snapshot check proves that the move, and any
    // capture it made, is fully undone.
    EXPECT_EQ(BoardSnapshot::of(b), before);
}

// In `KingTakesDefendedPiece` the knight on b3 covers d2, so taking the queen there is refused;
// without the knight it is allowed. A side with no king never counts as exposed.
INSTANTIATE_TEST_SUITE_P(
    Cases, PossibleCheckTest,
    testing::Values(
        PossibleCheckCase{"QuietSafeMove", "w Ke1 Nb1 b Ke8", "b1", "c3", false},
        PossibleCheckCase{"CaptureOfTheChecker", "w Ke1 Nc4 b Re5 Ka8", "c4", "e5", false},
        PossibleCheckCase{"MoveLeavingCheck", "w Ke1 Nc4 b Re5 Ka8", "c4", "a5", true},
        PossibleCheckCase{"PinnedPieceLeavesLine", "w Ke1 Re3 b Re7 Ka8", "e3", "d3", true},
        PossibleCheckCase{"PinnedPieceTakesPinner", "w Ke1 Re3 b Re7 Ka8", "e3", "e7", false},
        PossibleCheckCase{"KingTakesDefendedPiece", "w Ke1 b Ke8 Qd2 Nb3", "e1", "d2", true},
        PossibleCheckCase{"KingTakesLonePiece", "w Ke1 b Ke8 Qd2", "e1", "d2", false},
        PossibleCheckCase{"KingNextToKing", "w Ke4 b Ke6", "e4", "e5", true},
        PossibleCheckCase{"KingIntoPawnAttack", "w Ke4 b Ka8 Pd6", "e4", "e5", true},
        PossibleCheckCase{"KingInFrontOfPawn", "w Ke4 b Ka8 Pd6", "e4", "d5", false},
        PossibleCheckCase{"KingAlongTheCheckingLine", "w Ke4 b Ra4 Kh8", "e4", "f4", true},
        PossibleCheckCase{"BlackPiecePinned", "w Ke1 Bb5 b Ke8 Nd7", "d7", "f6", true},
        PossibleCheckCase{"NoKingOfTheMover", "w Ra1 b Ke8 Rh1", "a1", "a5", false},
        // Onto a piece of its own colour: the trial move lifts that piece off, as for a capture.
        PossibleCheckCase{"PinnedPieceOntoOwnPieceOnTheLine", "w Ke1 Re3 Ne5 b Re7 Ka8", "e3", "e5",
                          false},
        PossibleCheckCase{"KingOntoOwnPieceOnAnAttackedSquare", "w Ke1 Pd2 b Ka8 Bb4", "e1", "d2",
                          true}),
    [](const testing::TestParamInfo<PossibleCheckCase>& info) { return info.param.name; });

// An off-grid target counts as exposing the king (true), and it must be refused before any trial
// placement.
TEST(PossibleCheckOffGridTest, SquaresOffTheBoardAreRefusedWithoutTouchingTheBoard) {
    Board b;
    setUpPieces(b, "w Ke1 Ra1 b Ke8");
    Piesa& rook = *b.getPieceOnPosition(sq("a1"));
    const BoardSnapshot before = BoardSnapshot::of(b);
    for (const Position outside :
         {Position(-1, 1), Position(1, 9), Position(0, 1), Position(3, 0), Position(0, 0)}) {
        EXPECT_TRUE(rook.possibleCheck(outside, b)) << outside.linie << "," << outside.coloana;
    }
    EXPECT_EQ(BoardSnapshot::of(b), before);
}

// ---------------------------------------------------------------------------------------
// Rules

TEST(GetKingTest, FindsTheFirstKingOfTheColourInScanOrder) {
    // Several kings of one colour show the scan order. With kings on c5 and h2, h2 is found, so
    // rank 2 comes before rank 5. With kings on b7, a7 and h8, a7 is found, so files go from a
    // upwards within a rank.
    const struct {
        const char* pieces;
        int colour;
        const char* king;  // nullptr: none
    } cases[] = {
        {"w Ke1 b Ke8", 1, "e1"},      {"w Ke1 b Ke8", -1, "e8"}, {"w Qd1 Ra1 b Ke8", 1, nullptr},
        {"w Ke1", -1, nullptr},        {"w Kc5 Kh2", 1, "h2"},    {"b Kb7 Ka7 Kh8", -1, "a7"},
        {"w Kb2 b Ka1 Kc3", -1, "a1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.pieces) + " colour " + std::to_string(c.colour));
        Board b;
        setUpPieces(b, c.pieces);
        // Returns `nullptr` when no king of that colour is on the board.
        const Piesa* king = Rules::getKing(b, c.colour);
        if (c.king == nullptr) {
            EXPECT_EQ(king, nullptr);
            continue;
        }
        EXPECT_EQ(king, b.getPieceOnPosition(sq(c.king)));
    }
}

// Black pawns attack downward, so a black pawn on d2 checks e1 while one on e2 does not. Any piece
// of either colour on the file between e1 and e8 shields the king from the rook.
TEST(IsInCheckTest, AsksEveryPieceOfTheOtherColour) {
    const struct {
        const char* pieces;
        const char* king;
        bool inCheck;
    } cases[] = {
        {"w Ke1 b Ke8", "e1", false},         {"w Ke1 b Ka8 Re8", "e1", true},
        {"w Ke1 Pe4 b Ka8 Re8", "e1", false}, {"w Ke1 b Ka8 Pe4 Re8", "e1", false},
        {"w Ke1 b Ka8 Bh4", "e1", true},      {"w Ke1 b Ka8 Nf3", "e1", true},
        {"w Ke1 b Ka8 Pd2", "e1", true},      {"w Ke1 b Ka8 Pe2", "e1", false},
        {"w Ke1 b Kd2", "e1", true},          {"w Ke1 Qe2 Rh1 Nf3 Pd2 b Ka8", "e1", false},
        {"w Kh1 Qd8 b Ke8", "e8", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pieces);
        Board b;
        setUpPieces(b, c.pieces);
        // Takes a king pointer, not a colour.
        EXPECT_EQ(Rules::isInCheck(b, b.getPieceOnPosition(sq(c.king))), c.inCheck);
    }
}

// A king object that stands on no cell is reachable by any piece's geometry, its own
// colour's included; only the colour test keeps those out.
TEST(IsInCheckTest, IgnoresPiecesOfTheKingsColourWhateverTheirReach) {
    // Pieces of the king's own colour are skipped. As colour -1 the same e1 square is attacked by
    // the white rook down the empty e-file and by the knight on d3.
    Board b;
    setUpPieces(b, "w Re8 Nd3 Pd2 b Ka8");
    const Rege absentKing(sq("e1"), 1);
    EXPECT_FALSE(Rules::isInCheck(b, &absentKing));
    const Rege absentBlackKing(sq("e1"), -1);
    EXPECT_TRUE(Rules::isInCheck(b, &absentBlackKing));
}

// With no black king on the board `getKing` yields `nullptr`, and `isInCheck` answers false for
// it.
TEST(IsInCheckTest, NoKingIsNeverInCheck) {
    Board b;
    setUpPieces(b, "w Ke1 b Qe2");
    EXPECT_FALSE(Rules::isInCheck(b, Rules::getKing(b, -1)));
}

}  // namespace
