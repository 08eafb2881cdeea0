// The invariant checker that the fuzzers and the randomized protocol test rely on: it must
// accept sound boards and name each kind of breach.
#include "tests/support/BoardInvariant.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "board/Board.h"
#include "board/Piesa.h"
#include "tests/support/BoardFixture.h"
#include "tests/support/SquareText.h"

namespace {

TEST(BoardInvariantTest, SoundBoardsPass) {
    Board initial;
    initial.initBoard();
    EXPECT_EQ(findInvariantBreach(initial), std::nullopt);

    // A board that has been through a capture, a promotion and a further move must still pass. The
    // promotion takes the pawn out of the grid and its set and puts a new piece into both.
    Board played;
    setUpPieces(played, "w Ke1 Pe7 Nb1 b Ke8 Rd8");
    // The pawn captures the rook on d8 and then promotes on that square.
    played.move(*played.getPieceOnPosition(sq("e7")), sq("d8"));
    played.promote(*played.getPieceOnPosition(sq("d8")), 1, 'Q');
    played.move(*played.getPieceOnPosition(sq("b1")), sq("c3"));
    EXPECT_EQ(findInvariantBreach(played), std::nullopt);
}

// One way to break a sound board, and words that the breach message must contain.
struct BreachCase {
    const char* name;
    std::function<void(Board&)> breakBoard;
    const char* expectedWords;
};

TEST(BoardInvariantTest, EachBreachIsFound) {
    const BreachCase cases[] = {
        {"square differs from cell", [](Board& b) { b.getPieceOnPosition(sq("b1"))->p = sq("c3"); },
         "has the square c3"},
        {"piece in two cells", [](Board& b) { b.cell(sq("c3")) = b.getPieceOnPosition(sq("b1")); },
         "stands in another cell"},
        {"piece missing from its set",
         [](Board& b) { b.pieseAlbe.erase(b.getPieceOnPosition(sq("b1"))); },
         "missing from its colour's set"},
        {"piece in the other set",
         [](Board& b) { b.pieseNegre.insert(b.getPieceOnPosition(sq("b1"))); },
         "in the other colour's set"},
        {"set member off the grid", [](Board& b) { b.cell(sq("b1")) = nullptr; },
         "pieseAlbe holds a piece that is not"},
        {"piece in row 0",
         [](Board& b) {
             // The knight keeps its square b1 but is parked in row 0 of the grid. That row backs
             // no square, because squares run from 1 to 8.
             Piesa* knight = b.getPieceOnPosition(sq("b1"));
             b.cell(sq("b1")) = nullptr;
             b.placa_piese[0][2] = knight;
         },
         "belongs to no square"},
    };
    for (const BreachCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a fresh board, so one breach never hides or adds to another.
        Board b;
        setUpPieces(b, "w Ke1 Nb1 b Ke8");
        c.breakBoard(b);
        const std::optional<std::string> breach = findInvariantBreach(b);
        ASSERT_TRUE(breach.has_value());
        // Only part of the message is matched, so its wording may change around these words. The
        // full text is printed when the match fails.
        EXPECT_NE(breach->find(c.expectedWords), std::string::npos) << *breach;
    }
}

}  // namespace
