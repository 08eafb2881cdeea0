#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/Board.h"
#include "board/Piesa.h"
#include "game/Game.h"
#include "game/MoveSan.h"
#include "tests/support/BoardFixture.h"
#include "tests/support/BoardText.h"
#include "tests/support/RowName.h"
#include "tests/support/SquareText.h"

namespace {

struct CodeCase {
    const char* pieces;
    const char* from;
    const char* to;
    const char* text;
};

const std::vector<CodeCase> kCases = {
    // Pawns: no letter, the origin file only for a capture, no promotion suffix of their own.
    {"w Ke1 Pe2 b Ke8", "e2", "e4", "e4"},
    {"w Ke1 Pd4 b Ke8 Pe5", "d4", "e5", "dxe5"},
    {"w Ka1 Pe7 b Kh7", "e7", "e8", "e8"},
    {"w Ka1 Pc4 Pe4 b Kh7 Pd5", "e4", "d5", "exd5"},
    // No rival: the letter and the target.
    {"w Ke1 Nb1 Ng1 b Ke8", "g1", "f3", "Nf3"},
    {"w Ke1 b Ke8", "e1", "e2", "Ke2"},
    // Disambiguation by the three counts on the board after the move.
    {"w Ra1 Kh2 Rh1 b Kh8", "a1", "d1", "Rad1"},
    {"w Ra1 Kh2 Ra5 b Kh8", "a1", "a3", "R1a3"},
    {"w Qa1 Qc1 Kh1 Qa3 b Kg8", "a1", "b2", "Qa1b2"},
    {"w Ra1 Kh1 Ra2 b Kh8", "a2", "a5", "R2a5"},
    {"w Ka1 Nb1 Nf3 b Rh1 Kh8", "f3", "d2", "Nfd2"},
    {"w Re1 Kh1 b Kh8 Pe5", "e1", "e5", "Rxe5"},
    {"w Kh1 Ra5 Rh5 b Ka8 Pe5", "a5", "e5", "Raxe5"},
    {"w Kh1 Nb1 Nb5 b Ka8", "b5", "c3", "N5c3"},
    // Check: by the moved piece, uncovered behind it, never a mate mark, none on the mover's
    // own king, and none on a board without the other king, which no game reaches.
    {"w Ra1 Ke1 b Kh8", "a1", "a8", "Ra8+"},
    {"w Ke1 Rh1 Nh4 b Kh8", "h4", "f5", "Nf5+"},
    {"w Kf6 Qh1 b Kh8", "h1", "h7", "Qh7+"},
    {"w Ra1 Ke1", "a1", "a8", "Ra8"},
    {"w Ke1 b Ke8 Pd7", "e1", "e2", "Ke2"},
    {"w Kh1 b Nc6 Ke6", "c6", "d4", "Nd4"},
    {"w Kh1 b Ka2 Ne4", "e4", "g3", "Ng3+"},
    {"w Kh1 Pd4 b Ka8 Pe5", "e5", "d4", "exd4"},
};

void PrintTo(const CodeCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class MoveSanCodeTest : public testing::TestWithParam<CodeCase> {};

TEST_P(MoveSanCodeTest, WritesTheMoveJustMade) {
    const CodeCase& c = GetParam();
    Board b;
    setUpPieces(b, c.pieces);
    Piesa* piece = b.getPieceOnPosition(sq(c.from));
    ASSERT_NE(piece, nullptr);
    const Position origin = piece->p;
    const bool capture = !b.isFree(sq(c.to));
    b.move(*piece, sq(c.to));
    const std::string after = describePieces(b);
    Game::activePlayer = piece->Color;

    EXPECT_EQ(MoveSan::Code(b, *piece, origin, capture), c.text);

    EXPECT_EQ(describePieces(b), after);
    EXPECT_EQ(Game::activePlayer, -piece->Color);
}

INSTANTIATE_TEST_SUITE_P(Texts, MoveSanCodeTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<CodeCase>& info) {
                             return rowName(info.param.text, info.index);
                         });

// Every text the writer makes names, on the board before the move, the very same move.
TEST(MoveSanRoundTripTest, ReaderMakesTheMoveTheWriterWrote) {
    for (const CodeCase& c : kCases) {
        Board written;
        setUpPieces(written, c.pieces);
        Piesa* piece = written.getPieceOnPosition(sq(c.from));
        const int colour = piece->Color;
        const Position origin = piece->p;
        const bool capture = !written.isFree(sq(c.to));
        written.move(*piece, sq(c.to));
        Game::activePlayer = colour;
        const std::string text = MoveSan::Code(written, *piece, origin, capture);

        Board read;
        setUpPieces(read, c.pieces);
        Game::activePlayer = colour;
        MoveSan::Decode(text, read);
        EXPECT_EQ(describePieces(read), describePieces(written)) << text;
    }
}

}  // namespace
