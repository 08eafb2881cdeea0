/*
 * Drives `Rege::smallCastling` and `bigCastling` through parameterised cases. A case either
 * succeeds, with the king and rook objects found on their new cells and in their own `p` fields,
 * or it is refused and the board snapshot stays identical. The squares are relative to the king,
 * not fixed. On the small side the king moves two files up and the rook comes from three files up
 * to one file up. On the big side the king moves two files down and the rook comes from four files
 * down to one file down. A separate test covers the king capturing an enemy piece on its
 * destination.
 */
#include <gtest/gtest.h>

#include <string>

#include "board/Board.h"
#include "board/Rege.h"
#include "tests/support/BoardFixture.h"
#include "tests/support/BoardSnapshot.h"
#include "tests/support/SquareText.h"

namespace {

enum class Side { kSmall, kBig };

// Picks the castling method for `side` and passes its result through, so each parameterised test
// can cover both sides.
bool castle(Rege& king, Side side, Board& b) {
    return side == Side::kSmall ? king.smallCastling(b) : king.bigCastling(b);
}

// `name` becomes the test name through `caseName`; `kingAfter` and `rookAfter` are the squares the
// two objects are expected to end on.
struct CastlingCase {
    const char* name;
    const char* pieces;
    const char* king;
    Side side;
    const char* rook;
    const char* kingAfter;
    const char* rookAfter;
};

class CastlingTest : public testing::TestWithParam<CastlingCase> {};

// Castling is two board moves, king first; nothing about the squares or check is tested.
TEST_P(CastlingTest, MovesKingThenRook) {
    const CastlingCase& c = GetParam();
    Board b;
    setUpPieces(b, c.pieces);
    auto& king = static_cast<Rege&>(*b.getPieceOnPosition(sq(c.king)));
    // Taken before castling, so the later identity checks show that the same rook object is moved,
    // not replaced.
    Piesa& rook = *b.getPieceOnPosition(sq(c.rook));

    EXPECT_TRUE(castle(king, c.side, b));

    // The piece's own `p` field must agree with the cell that holds it.
    EXPECT_EQ(king.p, sq(c.kingAfter));
    EXPECT_EQ(rook.p, sq(c.rookAfter));
    EXPECT_EQ(b.getPieceOnPosition(sq(c.kingAfter)), &king);
    EXPECT_EQ(b.getPieceOnPosition(sq(c.rookAfter)), &rook);
    // Skipped when a piece stays put, as the king does in `OwnPieceOnKingsSquare`, because its
    // square is then still occupied.
    if (std::string(c.king) != c.kingAfter) {
        EXPECT_TRUE(b.isFree(sq(c.king)));
    }
    if (std::string(c.rook) != c.rookAfter) {
        EXPECT_TRUE(b.isFree(sq(c.rook)));
    }
}

std::string caseName(const testing::TestParamInfo<CastlingCase>& info) {
    return info.param.name;
}

// `RooksFromElsewhere` shows the relative rule: with the king on c4 the small side takes the rook
// from f4, puts the king on e4 and the rook on d4. In `OwnPieceOnRooksSquare` the own bishop on f1
// leaves the rook on h1 while the king still reaches g1.
INSTANTIATE_TEST_SUITE_P(
    Cases, CastlingTest,
    testing::Values(
        CastlingCase{"WhiteSmall", "w Ke1 Ra1 Rh1 b Ke8", "e1", Side::kSmall, "h1", "g1", "f1"},
        CastlingCase{"WhiteBigIgnoresB1", "w Ke1 Ra1 Nb1 Rh1 b Ke8", "e1", Side::kBig, "a1", "c1",
                     "d1"},
        CastlingCase{"BlackSmall", "w Ke1 b Ke8 Ra8 Rh8", "e8", Side::kSmall, "h8", "g8", "f8"},
        CastlingCase{"BlackBig", "w Ke1 b Ke8 Ra8 Rh8", "e8", Side::kBig, "a8", "c8", "d8"},
        // A piece of the king's colour on g1 keeps the king home; the rook moves all the same.
        CastlingCase{"OwnPieceOnKingsSquare", "w Ke1 Ng1 Rh1 b Ke8", "e1", Side::kSmall, "h1", "e1",
                     "f1"},
        CastlingCase{"OwnPieceOnRooksSquare", "w Ke1 Bf1 Rh1 b Ke8", "e1", Side::kSmall, "h1", "g1",
                     "h1"},
        // The rook's colour is not looked at.
        CastlingCase{"EnemyRookOnA1", "w Ke1 b Ke8 Ra1", "e1", Side::kBig, "a1", "c1", "d1"},
        CastlingCase{"OutOfCheck", "w Ke1 Rh1 b Ke8 Re5", "e1", Side::kSmall, "h1", "g1", "f1"},
        CastlingCase{"RooksFromElsewhere", "w Kc4 Rf4 b Ke8", "c4", Side::kSmall, "f4", "e4",
                     "d4"}),
    caseName);

// The black knight on g1 is replaced by the king. `hashCode` gives the kind letter, so f1 must
// hold a rook, and the knight must be gone from `pieseNegre`.
TEST(CastlingCaptureTest, KingTakesWhatStandsOnItsSquare) {
    Board b;
    setUpPieces(b, "w Ke1 Rh1 b Ke8 Ng1");
    auto& king = static_cast<Rege&>(*b.getPieceOnPosition(sq("e1")));
    Piesa& knight = *b.getPieceOnPosition(sq("g1"));
    EXPECT_TRUE(king.smallCastling(b));
    EXPECT_EQ(b.getPieceOnPosition(sq("g1")), &king);
    EXPECT_EQ(b.getPieceOnPosition(sq("f1"))->hashCode(), 'R');
    EXPECT_FALSE(b.pieseNegre.contains(&knight));
}

// Same setup as `CastlingCase`, but with no expected squares, since nothing may move.
struct RefusedCastlingCase {
    const char* name;
    const char* pieces;
    const char* king;
    Side side;
};

class RefusedCastlingTest : public testing::TestWithParam<RefusedCastlingCase> {};

// Without a rook on the square it takes the rook from, castling moves nothing.
TEST_P(RefusedCastlingTest, ReturnsFalseAndMovesNothing) {
    const RefusedCastlingCase& c = GetParam();
    Board b;
    setUpPieces(b, c.pieces);
    auto& king = static_cast<Rege&>(*b.getPieceOnPosition(sq(c.king)));
    // Snapshot before the call, so a refusal must also leave every cell and piece field untouched.
    const BoardSnapshot before = BoardSnapshot::of(b);
    EXPECT_FALSE(castle(king, c.side, b));
    EXPECT_EQ(BoardSnapshot::of(b), before);
}

std::string refusedName(const testing::TestParamInfo<RefusedCastlingCase>& info) {
    return info.param.name;
}

// Refused because the rook's square is empty, holds a piece of another kind, or falls off the
// grid. For example, from f1 the small side looks three files up, past h.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedCastlingTest,
    testing::Values(
        RefusedCastlingCase{"SmallWithEmptyH1", "w Ke1 Ra1 b Ke8", "e1", Side::kSmall},
        RefusedCastlingCase{"SmallWithKnightOnH1", "w Ke1 Nh1 b Ke8", "e1", Side::kSmall},
        RefusedCastlingCase{"BigWithEmptyA1", "w Ke1 Rh1 b Ke8", "e1", Side::kBig},
        RefusedCastlingCase{"BigWithQueenOnA1", "w Ke1 Qa1 b Ke8", "e1", Side::kBig},
        RefusedCastlingCase{"BlackSmallWithEmptyH8", "w Ke1 b Ke8 Ra8", "e8", Side::kSmall},
        RefusedCastlingCase{"BlackBigWithBishopOnA8", "w Ke1 b Ke8 Ba8", "e8", Side::kBig},
        // The rook's square lies off the board.
        RefusedCastlingCase{"SmallFromF1", "w Kf1 Rh1 b Ke8", "f1", Side::kSmall},
        RefusedCastlingCase{"SmallFromH1", "w Kh1 b Ke8", "h1", Side::kSmall},
        RefusedCastlingCase{"BigFromD1", "w Kd1 Ra1 b Ke8", "d1", Side::kBig},
        RefusedCastlingCase{"BigFromA1", "w Ka1 b Ke8", "a1", Side::kBig}),
    refusedName);

}  // namespace
