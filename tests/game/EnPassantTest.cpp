// Captures en passant in games played from the initial position: the book of one side makes
// its pawn's two-square advance, and the pawn of the other side beside it takes it, whether the
// opponent sends the capture or the engine's book plays it.
#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "board/Board.h"
#include "board/Piesa.h"
#include "game/Comunicare.h"
#include "game/Game.h"
#include "game/MoveSan.h"
#include "game/SplitAtBlanks.h"
#include "tests/support/BoardInvariant.h"
#include "tests/support/BoardText.h"
#include "tests/support/CapturedStderr.h"
#include "tests/support/PlayFromBook.h"
#include "tests/support/SquareText.h"
#include "tests/support/TestSearch.h"
#include "tests/support/WorkDir.h"

namespace {

struct EnPassantCase {
    int engineColour;
    const char* moves;    // the game so far, both sides, as the book line that the engine follows
    const char* capture;  // the opponent's capture
    const char* from;     // where the capturing pawn stands
    const char* to;       // where it goes
    const char* passed;   // where the pawn it takes stands
    const char* reply;    // a move of the side whose pawn was taken, after the capture
};

const std::vector<EnPassantCase> kCases = {
    // White takes towards the a-file and towards the h-file, in the centre and on the wings.
    {-1, "e4 a6 e5 d5", "exd6", "e5", "d6", "d5", "Nc6"},
    {-1, "e4 a6 e5 f5", "exf6", "e5", "f6", "f5", "Nc6"},
    {-1, "b4 e6 b5 a5", "bxa6", "b5", "a6", "a5", "Nc6"},
    {-1, "g4 e6 g5 h5", "gxh6", "g5", "h6", "h5", "Nc6"},
    // Black does the same.
    {1, "a3 d5 a4 d4 e4", "dxe3", "d4", "e3", "e4", "Nf3"},
    {1, "a3 d5 a4 d4 c4", "dxc3", "d4", "c3", "c4", "Nf3"},
    {1, "e3 b5 e4 b4 a4", "bxa3", "b4", "a3", "a4", "Nf3"},
    {1, "e3 g5 e4 g4 h4", "gxh3", "g4", "h3", "h4", "Nf3"},
    // With the check that the capture gives: on d6 the pawn attacks the king on e7, on d3 the
    // king on e2.
    {-1, "c4 e5 c5 Ke7 a3 d5", "cxd6+", "c5", "d6", "d5", "Kxd6"},
    {1, "e4 c5 Ke2 c4 d4", "cxd3+", "c4", "d3", "d4", "Kxd3"},
};

void PrintTo(const EnPassantCase& c, std::ostream* os) {
    *os << '"' << c.moves << ' ' << c.capture << '"';
}

// The board that chess gives: the moves, then the capturing pawn goes to the square the other
// pawn crossed, and that pawn leaves the board.
void playCapture(Board& b, const EnPassantCase& c) {
    b.initBoard();
    Game::activePlayer = 1;
    for (const std::string_view move : splitAtBlanks(c.moves))
        ASSERT_TRUE(MoveSan::play(std::string(move), b));
    b.take(*b.getPieceOnPosition(sq(c.passed)));
    b.move(*b.getPieceOnPosition(sq(c.from)), sq(c.to));
    Game::activePlayer = c.engineColour;
}

class EnPassantTest : public testing::TestWithParam<EnPassantCase> {
protected:
    WorkDir dir;
    std::ostringstream out;
    Comunicare::Redirect redirect{out};
};

TEST_P(EnPassantTest, OpponentTakesThePawnThatHasJustPassed) {
    const EnPassantCase& c = GetParam();
    const std::vector<std::string_view> moves = splitAtBlanks(c.moves);
    Board expected;
    ASSERT_NO_FATAL_FAILURE(playCapture(expected, c));

    dir.writeBook(std::string(c.moves) + "\n");
    Game game(c.engineColour, shallowSearch());
    ASSERT_NO_FATAL_FAILURE(playFromBook(game, moves));

    EXPECT_EQ(game.processMove(c.capture), OpponentMove::Played);

    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(describePieces(game.board()), describePieces(expected));
    EXPECT_EQ(findInvariantBreach(game.board()), std::nullopt);
    EXPECT_EQ(Game::activePlayer, c.engineColour);
    // The game goes on from the board that chess gives.
    EXPECT_TRUE(game.getNextMove().has_value());
}

// The engine's book plays the same capture: it is sent as the book writes it, the pawn that
// passed leaves the engine's board, and the game goes on from there in step.
TEST_P(EnPassantTest, BookTakesThePawnThatHasJustPassed) {
    const EnPassantCase& c = GetParam();
    Board expected;
    ASSERT_NO_FATAL_FAILURE(playCapture(expected, c));
    const std::string afterCapture = describePieces(expected);
    ASSERT_TRUE(MoveSan::play(c.reply, expected));
    const std::string afterReply = describePieces(expected);

    const std::string line = std::string(c.moves) + " " + c.capture;
    dir.writeBook(line + "\n");
    Game game(-c.engineColour, shallowSearch());
    const CapturedStderr err;
    ASSERT_NO_FATAL_FAILURE(playFromBook(game, splitAtBlanks(line)));

    EXPECT_EQ(Game::myHistory.back(), c.capture);
    EXPECT_EQ(describePieces(game.board()), afterCapture);
    EXPECT_EQ(Game::activePlayer, c.engineColour);
    EXPECT_EQ(game.processMove(c.reply), OpponentMove::Played);
    EXPECT_EQ(describePieces(game.board()), afterReply);
    EXPECT_TRUE(game.getNextMove().has_value());
    EXPECT_EQ(findInvariantBreach(game.board()), std::nullopt);
    EXPECT_EQ(err.text(), "");
    EXPECT_EQ(out.str(), "");
}

INSTANTIATE_TEST_SUITE_P(Captures, EnPassantTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<EnPassantCase>& info) {
                             std::string name = info.param.capture;
                             std::erase(name, '+');
                             return name + (info.param.engineColour == 1 ? "ByBlack" : "ByWhite");
                         });

// Only the move right after the two-square advance may take the pawn: after a single step, or
// once another move came between, the text is answered as before and nothing moves.
struct NoEnPassantCase {
    const char* moves;
    const char* capture;
};

const std::vector<NoEnPassantCase> kNoEnPassant = {
    {"e4 d6 e5 d5", "exd6"},          // the pawn came one square and then one more
    {"e4 d5 e5 a6", "exd6"},          // the advance was not the engine's last move
    {"e4 a6 e5 d5 Nf3 Nf6", "exd6"},  // the opponent let the chance go
};

TEST_F(EnPassantTest, NoCaptureUnlessThePawnHasJustPassed) {
    for (const NoEnPassantCase& c : kNoEnPassant) {
        SCOPED_TRACE(c.moves);
        out.str("");
        dir.writeBook(std::string(c.moves) + "\n");
        Game game(-1, shallowSearch());
        ASSERT_NO_FATAL_FAILURE(playFromBook(game, splitAtBlanks(c.moves)));
        const std::string before = describePieces(game.board());

        EXPECT_EQ(game.processMove(c.capture), OpponentMove::NotUnderstood);

        EXPECT_EQ(out.str(), "Illegal move: " + std::string(c.capture) + "\n");
        EXPECT_EQ(describePieces(game.board()), before);
    }
}

}  // namespace
