/*
 * Checks `canMoveTo` for every piece kind against a table of boards, and checks the queen's two
 * part rules one at a time. Each case builds a fresh `Board` from setup text and finds the piece
 * on its named square. It asks whether that piece can reach the target, then compares a snapshot
 * taken before the call with one taken after it. The board must come out unchanged, so any trial
 * placement the method makes has to be undone.
 */
#include <gtest/gtest.h>

#include <string>

#include "board/Board.h"
#include "board/Piesa.h"
#include "board/Regina.h"
#include "tests/support/BoardFixture.h"
#include "tests/support/BoardSnapshot.h"
#include "tests/support/SquareText.h"

namespace {

// One table row: `pieces` is the `setUpPieces` text, `piece` names the square of the piece under
// test, and `reaches` is the expected answer.
struct CanMoveToCase {
    const char* pieces;
    const char* piece;
    // A `Position` rather than square text, so rows can name cells such as `Position(0, 1)` or
    // `Position(9, 9)` that the cases expect to lie off the grid.
    Position to;
    bool reaches;
};

// Geometry only: check is never considered, and the same answer is the attack test.
TEST(CanMoveToTest, FollowsEachKindsGeometry) {
    // Only the target may hold an enemy piece; an enemy in between blocks as an own piece does, as
    // in `w Ra1 b Ka8 Pa4`. Pawns push two squares only from their start rank, and move diagonally
    // only onto an enemy piece.
    const CanMoveToCase cases[] = {
        // The own square fails for every kind: its cell holds the piece itself.
        {"w Rd4", "d4", sq("d4"), false},
        {"w Bd4", "d4", sq("d4"), false},
        {"w Qd4", "d4", sq("d4"), false},
        {"w Nd4", "d4", sq("d4"), false},
        {"w Kd4", "d4", sq("d4"), false},
        {"w Pd4", "d4", sq("d4"), false},
        // Lines: enemy targets (the king included) on a clear line, anything in between.
        {"w Ra1 b Ka8", "a1", sq("a8"), true},
        {"w Ra1 Pa4 b Ka8", "a1", sq("a8"), false},
        {"w Ra1 b Ka8 Pa4", "a1", sq("a8"), false},
        {"w Ra1 b Ka8", "a1", sq("h1"), true},
        {"w Ra1 Ke1 b Ka8", "a1", sq("h1"), false},
        {"w Ra1 Ka2", "a1", sq("a2"), false},
        {"w Ra1", "a1", sq("b2"), false},
        {"w Ra1", "a1", Position(0, 1), false},
        {"w Ra1", "a1", Position(9, 1), false},
        {"w Ra1", "a1", Position(1, 0), false},
        {"w Ra1", "a1", Position(1, 9), false},
        // Diagonals.
        {"w Bd4 b Kh8", "d4", sq("h8"), true},
        {"w Bd4 b Kh8 Pf6", "d4", sq("h8"), false},
        {"w Bd4 Nb2", "d4", sq("a1"), false},
        {"w Bd4", "d4", sq("a7"), true},
        {"w Bd4", "d4", sq("d5"), false},
        {"w Ba1", "a1", Position(0, 0), false},
        {"w Bh8", "h8", Position(9, 9), false},
        // The queen: either rule, never a knight's jump.
        {"w Qd4", "d4", sq("d8"), true},
        {"w Qd4", "d4", sq("g7"), true},
        {"w Qd4 b Pf6", "d4", sq("g7"), false},
        {"w Qd4", "d4", sq("e6"), false},
        {"w Qd4", "d4", Position(4, 9), false},
        // Knight.
        {"w Nd4 b Pe6", "d4", sq("e6"), true},
        {"w Nd4 Pe6", "d4", sq("e6"), false},
        {"w Nd4 Pd5 Pe5 Pc5", "d4", sq("c6"), true},
        {"w Nd4", "d4", sq("d6"), false},
        {"w Nh8", "h8", Position(10, 9), false},
        // King.
        {"w Kd4 b Pe5", "d4", sq("e5"), true},
        {"w Kd4 Pe5", "d4", sq("e5"), false},
        {"w Kd4", "d4", sq("f4"), false},
        {"w Kd4", "d4", sq("d6"), false},
        {"w Ka1", "a1", Position(0, 1), false},
        // Pawn.
        {"w Pe2", "e2", sq("e4"), true},
        {"w Pe2 b Ne3", "e2", sq("e4"), false},
        {"w Pe3", "e3", sq("e5"), false},
        {"w Pe2 b Pe3", "e2", sq("e3"), false},
        {"w Pe2", "e2", sq("d3"), false},
        {"w Pe2 b Pd3", "e2", sq("d3"), true},
        {"w Pe2 Pd3", "e2", sq("d3"), false},
        {"w Pe4 b Pd3", "e4", sq("d3"), false},
        {"w Pe4", "e4", sq("e3"), false},
        {"b Pe7", "e7", sq("e5"), true},
        {"b Pe7 w Pf6", "e7", sq("f6"), true},
        {"b Pe5", "e5", sq("e3"), false},
        {"w Pe8", "e8", Position(9, 5), false},
    };
    for (const CanMoveToCase& c : cases) {
        // Tags each failure with its row, for example "w Ra1 b Ka8: a1 to a8".
        SCOPED_TRACE(std::string(c.pieces) + ": " + c.piece + " to " + squareName(c.to));
        Board b;
        setUpPieces(b, c.pieces);
        // Dereferenced unchecked, so every row's `piece` square must hold a piece in its `pieces`
        // text.
        const Piesa& piece = *b.getPieceOnPosition(sq(c.piece));
        const BoardSnapshot before = BoardSnapshot::of(b);
        EXPECT_EQ(piece.canMoveTo(c.to, b), c.reaches);
        // A whole-board comparison, so a `true` answer must not leave the piece moved either.
        EXPECT_EQ(BoardSnapshot::of(b), before);
    }
}

// Queen on d4 with black pawns on f6 and h4. The rank rule reaches h4 through empty e4 to g4, and
// the diagonal rule reaches f6 through e5. g7 lies behind f6, so it is refused.
TEST(CanMoveToTest, QueenSplitsIntoTheLineAndTheDiagonalRule) {
    Board b;
    setUpPieces(b, "w Qd4 b Pf6 Ph4");
    // The cast relies on the letter Q producing a `Regina`.
    const auto& queen = static_cast<const Regina&>(*b.getPieceOnPosition(sq("d4")));
    EXPECT_TRUE(queen.canMoveToRook(sq("h4"), b));
    EXPECT_FALSE(queen.canMoveToBish(sq("h4"), b));
    EXPECT_TRUE(queen.canMoveToBish(sq("f6"), b));
    EXPECT_FALSE(queen.canMoveToRook(sq("f6"), b));
    EXPECT_FALSE(queen.canMoveToBish(sq("g7"), b));
}

}  // namespace
