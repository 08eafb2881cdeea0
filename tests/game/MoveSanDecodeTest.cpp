#include <gtest/gtest.h>

#include <cctype>
#include <sstream>
#include <string>
#include <vector>

#include "board/Board.h"
#include "board/Piesa.h"
#include "game/Comunicare.h"
#include "game/Game.h"
#include "game/MoveSan.h"
#include "tests/support/BoardFixture.h"
#include "tests/support/BoardInvariant.h"
#include "tests/support/BoardText.h"
#include "tests/support/RowName.h"

namespace {

constexpr int W = 1;
constexpr int B = -1;
constexpr const char* kUnchanged = "";
constexpr bool kIllegal = true;
constexpr bool kPlayed = false;

struct DecodeCase {
    const char* pieces;  // the board before, as setUpPieces reads it
    int side;            // the side to move
    std::string text;
    const char* after;  // the board after, or kUnchanged
    bool illegal;       // answered with "Illegal move: " and the text
};

// Each row: the board after the text and what was written; the turn passes in every row.
const std::vector<DecodeCase> kCases = {
    // Pawn pushes, captures and promotions.
    {"w Ke1 Pe2 b Ke8 Pe7", W, "e4", "w Ke1 Pe4 b Pe7 Ke8", kPlayed},
    {"w Ke1 Pe4 b Ke8 Pe7", B, "e5", "w Ke1 Pe4 b Pe5 Ke8", kPlayed},
    {"w Ke1 Pe2 b Ke8", W, "e4+", "w Ke1 Pe4 b Ke8", kPlayed},
    {"w Ke1 Pd3 Pf3 b Ke8 Ne4", W, "e4", "w Ke1 Pf3 Pe4 b Ke8", kPlayed},
    {"w Ke1 Pc4 Pe4 b Ke8 Pd5", W, "exd5", "w Ke1 Pc4 Pd5 b Ke8", kPlayed},
    {"w Ke1 Pc4 Pe4 b Ke8 Pd5", W, "cxd5", "w Ke1 Pe4 Pd5 b Ke8", kPlayed},
    {"w Ka1 Pe7 b Kh7", W, "e8=Q", "w Ka1 Qe8 b Kh7", kPlayed},
    {"w Ka1 Pe7 b Kh7 Rd8", W, "exd8=N", "w Ka1 Nd8 b Kh7", kPlayed},
    {"w Ka1 b Kh7 Pe2", B, "e1=R+", "w Ka1 b Re1 Kh7", kPlayed},
    {"w Ka1 Pe7 b Kh7", W, "e8=K", "w Ka1 Ne8 b Kh7", kPlayed},
    {"w Ka1 Pe7 b Kh7", W, "e8=q", "w Ka1 b Kh7", kPlayed},
    {"w Ka1 Pe7 b Kh7", W, "e8", "w Ka1 Pe8 b Kh7", kPlayed},
    {"w Ke1 Pe2 b Ke8", W, "e4=Q", "w Ke1 Qe4 b Ke8", kPlayed},
    {"w Ka1 Pe6 b Kh7", W, "e8=Q", kUnchanged, kIllegal},
    {"w Ke1 Pe2 b Ke8", W, "e5", kUnchanged, kIllegal},
    {"w Ke1 Pe2 b Ke8", W, "i3", kUnchanged, kIllegal},
    // Castling: exact texts, or with the check mark xboard adds; nothing tested but the king
    // and the corner rook.
    {"w Ra1 Ke1 Rh1 b Ke8", W, "O-O", "w Ra1 Rf1 Kg1 b Ke8", kPlayed},
    {"w Ra1 Ke1 Rh1 b Ke8", W, "O-O-O", "w Kc1 Rd1 Rh1 b Ke8", kPlayed},
    {"w Ke1 b Ke8 Rh8", B, "O-O", "w Ke1 b Rf8 Kg8", kPlayed},
    {"w Ra1 Ke1 Rh1 b Kf8", W, "O-O+", "w Ra1 Rf1 Kg1 b Kf8", kPlayed},
    {"w Ra1 Ke1 Rh1 b Kd8", W, "O-O-O+", "w Kc1 Rd1 Rh1 b Kd8", kPlayed},
    {"w Kd1 b Ra8 Ke8", B, "O-O-O+", "w Kd1 b Kc8 Rd8", kPlayed},
    {"w Ra1 Ke1 Rh1 b Ke8", W, "O-O++", kUnchanged, kIllegal},
    {"w Ra1 Ke1 Rh1 b Ke8", W, "O-O-O-O", kUnchanged, kIllegal},
    {"w Ra1 Ke1 Rh1 b Ke8", W, "0-0", kUnchanged, kIllegal},
    {"w Ra1 Rh1 b Ke8", W, "O-O", kUnchanged, kIllegal},
    {"w Ke1 b Ke8", W, "O-O", kUnchanged, kIllegal},
    {"w Ke1 Nh1 b Ke8", W, "O-O", kUnchanged, kIllegal},
    {"w Kb1 Ra1 b Ke8", W, "O-O-O", kUnchanged, kIllegal},
    // Searched piece moves: the first candidate in the scan a1, b1, ..., h8 moves.
    {"w Nb1 Ke1 Nf3 b Ke8", W, "Nd2", "w Ke1 Nd2 Nf3 b Ke8", kPlayed},
    {"w Nb1 Ke1 Nf3 b Ke8", W, "Nfd2", "w Nb1 Ke1 Nd2 b Ke8", kPlayed},
    {"w Nb1 Ke1 Nf3 b Ke8", W, "N3d2", "w Nb1 Ke1 Nd2 b Ke8", kPlayed},
    {"w Kh1 b Ra8 Rf8 Kh8", B, "Rd8", "w Kh1 b Rd8 Rf8 Kh8", kPlayed},
    {"w Ke1 Ne2 b Re7 Ke8", W, "Nc3", "w Ke1 Nc3 b Re7 Ke8", kPlayed},
    // Of several candidates, a pinned one gives way to the first that leaves its king safe;
    // when none does, the first moves as before.
    {"w Ke1 Nc3 Ng3 b Bb4 Ke8", W, "Ne4", "w Ke1 Nc3 Ne4 b Bb4 Ke8", kPlayed},
    {"w Kd1 Pd3 Pf3 b Ne4 Rd8 Ke8", W, "e4", "w Kd1 Pd3 Pe4 b Rd8 Ke8", kPlayed},
    {"w Kd1 Pd3 Pf3 b Ne4 Rd8 Ke8", W, "dxe4", "w Kd1 Pf3 Pe4 b Rd8 Ke8", kPlayed},
    {"w Nb1 Ke1 Nf3 b Re7 Kh8", W, "Nd2", "w Ke1 Nd2 Nf3 b Re7 Kh8", kPlayed},
    {"w Ke1 Ng1 b Ke8", W, "Nf3+", "w Ke1 Nf3 b Ke8", kPlayed},
    {"w Nb1 Ke1 Nb5 b Ke8", W, "N5c3", "w Nb1 Ke1 Nc3 b Ke8", kPlayed},
    {"w Nb1 Ke1 Nb5 b Ke8", W, "N0c3", "w Ke1 Nc3 Nb5 b Ke8", kPlayed},
    {"w Ke1 Rh1 b Ke8", W, "Rhe1+", kUnchanged, kIllegal},
    {"w Ke1 Ng1 b Ke8", W, "Bf3", kUnchanged, kIllegal},
    {"w Ke1 Ng1 b Ke8", W, "Xf3", kUnchanged, kIllegal},
    {"w Ke1 Ng1 b Ke8", W, "Ni3", kUnchanged, kIllegal},
    {"w Ke1 b Ke8 Ng8", W, "Nf6", kUnchanged, kIllegal},
    // Captures, with and without an origin.
    {"w Ke1 Ng1 b Ke8 Pf3", W, "Nxf3", "w Ke1 Nf3 b Ke8", kPlayed},
    {"w Ka1 Nb6 Nf6 b Pd7 Kh8", W, "Nxd7", "w Ka1 Nf6 Nd7 b Kh8", kPlayed},
    {"w Ka1 Nb6 Nf6 b Pd7 Kh8", W, "Nfxd7", "w Ka1 Nb6 Nd7 b Kh8", kPlayed},
    {"w Ka1 Nb6 Nb8 b Pd7 Kh8", W, "N8xd7", "w Ka1 Nb6 Nd7 b Kh8", kPlayed},
    {"w Ke1 Rg1 b Ke8 Pf3", W, "Ng1xf3", "w Ke1 Rf3 b Ke8", kPlayed},
    // The origin-square forms move whatever stands there, of either colour.
    {"w Ke1 Bg1 b Ke8", W, "Ng1f3", "w Ke1 Bf3 b Ke8", kPlayed},
    {"w Ke1 b Ke8 Ng8", W, "Ng8f6", "w Ke1 b Nf6 Ke8", kPlayed},
    {"w Ke1 Ng1 Pf3 b Ke8", W, "Ng1f3", kUnchanged, kPlayed},
    {"w Ke1 b Ke8", W, "Ng1f3", kUnchanged, kIllegal},
    {"w Ke1 Ng1 b Ke8", W, "Ng1i3", kUnchanged, kIllegal},
    {"w Ke1 Ng1 b Ke8", W, "Ng1f9", kUnchanged, kIllegal},
    {"w Ke1 Ng1 b Ke8 Pf3", W, "Ng1xi3", kUnchanged, kIllegal},
    {"w Ke1 Ng1 b Ke8", W, "Ni1f3", kUnchanged, kIllegal},
    {"w Ke1 Ng1 b Ke8 Pf3", W, "Nbcxf3", kUnchanged, kIllegal},
    // Texts that end before a position their form reads, and the capture branch's gaps.
    {"w Ke1 Pe2 b Ke8", W, "", kUnchanged, kIllegal},
    {"w Ke1 Pe2 b Ke8", W, "e", kUnchanged, kIllegal},
    {"w Ke1 Ng1 b Ke8", W, "N", kUnchanged, kIllegal},
    {"w Ke1 Pe4 b Ke8 Pd5", W, "ex", kUnchanged, kIllegal},
    {"w Ke1 Pe4 b Ke8 Pd5", W, "exd", kUnchanged, kIllegal},
    {"w Ka1 Pe7 b Rd8 Kh7", W, "exd8=", kUnchanged, kIllegal},
    {"w Ke1 Ng1 b Ke8", W, "Nf", kUnchanged, kIllegal},
    {"w Ke1 Nb1 b Ke8", W, "Nbd", kUnchanged, kIllegal},
    {"w Ke1 Ng1 b Ke8", W, "Ng1f", kUnchanged, kIllegal},
    {"w Ke1 Nb1 b Ke8", W, "N1c", kUnchanged, kIllegal},
    {"w Ke1 Ng1 b Ke8 Pf3", W, "Nx", kUnchanged, kIllegal},
    {"w Ke1 Ng1 b Ke8 Pf3", W, "Nxf", kUnchanged, kIllegal},
    {"w Ke1 Ng1 b Ke8 Pf3", W, "Ngx", kUnchanged, kIllegal},
    {"w Ke1 Ng1 b Ke8 Pf3", W, "Ngxf", kUnchanged, kIllegal},
    {"w Ke1 Ng1 b Ke8 Pf3", W, "N1xf", kUnchanged, kIllegal},
    {"w Ke1 Ng1 b Ke8 Pf3", W, "Ng1x", kUnchanged, kIllegal},
    {"w Ke1 Ng1 b Ke8 Pf3", W, "Ng1xf", kUnchanged, kIllegal},
    {"w Ke1 Ng1 b Ke8 Pf3", W, "N?xf3", kUnchanged, kIllegal},
    {"w Ke1 Ng1 b Ke8 Pf3", W, "Ng1-xf3", kUnchanged, kIllegal},
    {"w Ke1 Ng1 b Ke8 Pf3", W, "Ngf3x", kUnchanged, kIllegal},
    {"w Ke1 Ng1 b Ke8", W, std::string("N\xe9\xff"), kUnchanged, kIllegal},
};

void PrintTo(const DecodeCase& c, std::ostream* os) {
    *os << '"';
    for (const char ch : c.text) {
        if (std::isprint(static_cast<unsigned char>(ch)) != 0) {
            *os << ch;
        } else {
            *os << "\\x" << std::hex << (static_cast<unsigned>(ch) & 0xFFU) << std::dec;
        }
    }
    *os << '"';
}

class MoveSanDecodeTest : public testing::TestWithParam<DecodeCase> {};

TEST_P(MoveSanDecodeTest, MovesAndAnswersAsTheTextSays) {
    const DecodeCase& c = GetParam();
    Board b;
    setUpPieces(b, c.pieces);
    const std::string before = describePieces(b);
    Game::activePlayer = c.side;
    std::ostringstream out;
    const Comunicare::Redirect redirect(out);

    const OpponentMove result = MoveSan::Decode(c.text, b);

    EXPECT_EQ(result, c.illegal ? OpponentMove::NotUnderstood : OpponentMove::Played);
    EXPECT_EQ(describePieces(b), *c.after == '\0' ? before : std::string(c.after));
    EXPECT_EQ(findInvariantBreach(b), std::nullopt);
    EXPECT_EQ(out.str(), c.illegal ? "Illegal move: " + c.text + "\n" : "");
    EXPECT_EQ(Game::activePlayer, -c.side);
}

INSTANTIATE_TEST_SUITE_P(Texts, MoveSanDecodeTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<DecodeCase>& info) {
                             return rowName(info.param.text, info.index);
                         });

TEST(MoveSanDecodeMateTest, TextEndingInMateMarkAnnouncesMateAndPassesNoTurn) {
    Board b;
    setUpPieces(b, "w Ke1 Pe2 b Ke8");
    Game::activePlayer = 1;
    std::ostringstream out;
    const Comunicare::Redirect redirect(out);

    EXPECT_EQ(MoveSan::Decode("e4#", b), OpponentMove::MateAnnounced);

    EXPECT_EQ(describePieces(b), "w Ke1 Pe2 b Ke8");
    EXPECT_EQ(Game::activePlayer, 1);
    EXPECT_EQ(out.str(), "");
}

// A game as xboard writes it, in which the knight on c3 is pinned when White plays Ne4: the
// g3 knight moves, and the board stays the game's.
TEST(MoveSanDecodeGameTest, PinnedKnightIsNotTheOneThatMoves) {
    Board b;
    b.initBoard();
    Game::activePlayer = 1;
    std::ostringstream out;
    const Comunicare::Redirect redirect(out);

    for (const char* text :
         {"d4", "e6", "e3", "Bb4+", "Nc3", "Nf6", "Ne2", "b6", "Ng3", "Bb7", "Ne4"}) {
        MoveSan::Decode(text, b);
    }

    EXPECT_EQ(describePieces(b),
              "w Ra1 Bc1 Qd1 Ke1 Bf1 Rh1 Pa2 Pb2 Pc2 Pf2 Pg2 Ph2 Nc3 Pe3 Pd4 Ne4 "
              "b Bb4 Pb6 Pe6 Nf6 Pa7 Bb7 Pc7 Pd7 Pf7 Pg7 Ph7 Ra8 Nb8 Qd8 Ke8 Rh8");
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(Game::activePlayer, -1);
}

struct PlayCase {
    const char* pieces;
    int side;
    const char* text;
    const char* after;  // the board after, or kUnchanged when the text cannot be read
};

// The reader without the opponent's replies: it writes nothing, and a text it cannot read
// leaves the board and the side to move as they were. Mate marks are played like check marks.
const std::vector<PlayCase> kPlayCases = {
    {"w Ke1 Bc4 Qh5 b Nc6 Nf6 Pf7 Ke8", W, "Qxf7#", "w Ke1 Bc4 Qf7 b Nc6 Nf6 Ke8"},
    {"w Ra1 Ke1 Rh1 b Kd8", W, "O-O-O#", "w Kc1 Rd1 Rh1 b Kd8"},
    {"w Ke1 b Ke8 Rh8", B, "O-O#", "w Ke1 b Rf8 Kg8"},
    {"w Ke1 Pe2 b Ke8", W, "e4#", "w Ke1 Pe4 b Ke8"},
    {"w Ke1 Pe2 b Ke8 Pe7", W, "e5", kUnchanged},
    {"w Ke1 Pe2 b Ke8", W, "", kUnchanged},
    {"w Ke1 b Ke8", W, "Ng1f3", kUnchanged},
    {"w Ke1 b Ke8", W, "O-O#", kUnchanged},
    {"w Ke1 Ng1 b Ke8 Pf3", W, "Ngxf", kUnchanged},
};

TEST(MoveSanPlayTest, MovesAndPassesTheTurnOrChangesNothing) {
    for (const PlayCase& c : kPlayCases) {
        Board b;
        setUpPieces(b, c.pieces);
        const std::string before = describePieces(b);
        Game::activePlayer = c.side;
        std::ostringstream out;
        const Comunicare::Redirect redirect(out);
        const bool readable = *c.after != '\0';

        EXPECT_EQ(MoveSan::play(c.text, b), readable) << c.text;

        EXPECT_EQ(describePieces(b), readable ? std::string(c.after) : before) << c.text;
        EXPECT_EQ(Game::activePlayer, readable ? -c.side : c.side) << c.text;
        EXPECT_EQ(out.str(), "") << c.text;
    }
}

TEST(MoveSanFindPieceTest, TakesThePieceNearestRankOneThenTheAFile) {
    Board b;
    setUpPieces(b, "w Ke1 Nb1 Nf3 b Ke8 Nc4");
    const Piesa* found = MoveSan::findPiece(b, Position(2, 4), 0, 0, 1, 'N');
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->p, Position(1, 2));
    EXPECT_EQ(MoveSan::findPiece(b, Position(2, 4), 0, 0, -1, 'N')->p, Position(4, 3));
    EXPECT_EQ(MoveSan::findPiece(b, Position(2, 4), 2, 0, 1, 'N'), nullptr);
    EXPECT_EQ(MoveSan::findPiece(b, Position(2, 4), 0, 0, 1, 'B'), nullptr);
}

}  // namespace
