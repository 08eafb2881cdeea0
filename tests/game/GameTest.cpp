#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "board/Board.h"
#include "board/Piesa.h"
#include "game/Comunicare.h"
#include "game/Game.h"
#include "game/MoveSan.h"
#include "game/SplitAtBlanks.h"
#include "tests/support/BoardFixture.h"
#include "tests/support/BoardText.h"
#include "tests/support/CapturedStderr.h"
#include "tests/support/PlayFromBook.h"
#include "tests/support/TestSearch.h"
#include "tests/support/WorkDir.h"

namespace {

const std::string kInitial =
    "w Ra1 Nb1 Bc1 Qd1 Ke1 Bf1 Ng1 Rh1 Pa2 Pb2 Pc2 Pd2 Pe2 Pf2 Pg2 Ph2 "
    "b Pa7 Pb7 Pc7 Pd7 Pe7 Pf7 Pg7 Ph7 Ra8 Nb8 Bc8 Qd8 Ke8 Bf8 Ng8 Rh8";

// Puts the game's board in the position of the piece list.
void setUp(Game& game, const char* pieces) {
    Board& b = game.board();
    for (int linie = 1; linie <= 8; ++linie) {
        for (int coloana = 1; coloana <= 8; ++coloana) {
            if (Piesa* piece = b.getPieceOnCoord(linie, coloana))
                b.take(*piece);
        }
    }
    setUpPieces(b, pieces);
}

class GameTest : public testing::Test {
protected:
    void SetUp() override { dir.writeBook(""); }

    WorkDir dir;
    std::ostringstream out;
    Comunicare::Redirect redirect{out};
};

TEST_F(GameTest, ConstructorsResetTheSharedStateAndSetUpTheBoard) {
    Game::oHistory = {"e4"};
    Game::myHistory = {"e5"};
    Game::activePlayer = -1;
    Game white(1);
    EXPECT_EQ(Game::myColor, 1);
    EXPECT_EQ(Game::activePlayer, 1);
    EXPECT_TRUE(Game::oHistory.empty());
    EXPECT_TRUE(Game::myHistory.empty());
    EXPECT_EQ(describePieces(white.board()), kInitial);

    Game::oHistory = {"e4"};
    Game::activePlayer = -1;
    Game black;
    EXPECT_EQ(Game::myColor, -1);
    EXPECT_EQ(Game::activePlayer, 1);
    EXPECT_TRUE(Game::oHistory.empty());
    EXPECT_EQ(describePieces(black.board()), kInitial);
}

// A book that fails while it is read is reported and left out: the new game starts, in the
// initial position with the engine's colour and both histories reset, whatever the game before
// it was, and the engine takes its moves from the search.
TEST_F(GameTest, FailingBookStillStartsTheGame) {
    dir.writeBook("d4 Nf6 c4\n");
    Game before(-1, shallowSearch());
    before.processMove("d4");
    ASSERT_EQ(before.getNextMove(), std::optional<std::string>("Nf6"));
    before.processMove("c4");

    std::filesystem::remove("openings.txt");
    dir.linkBookTo("/proc/self/mem");
    const CapturedStderr err;
    Game game(1, shallowSearch());

    EXPECT_EQ(err.text(),
              "chessengine: the opening book openings.txt could not be read (an input/output "
              "fault); every move comes from the search\n");
    EXPECT_EQ(Game::myColor, 1);
    EXPECT_EQ(Game::activePlayer, 1);
    EXPECT_TRUE(Game::oHistory.empty());
    EXPECT_TRUE(Game::myHistory.empty());
    EXPECT_EQ(describePieces(game.board()), kInitial);
    const std::optional<std::string> first = game.getNextMove();
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(Game::myHistory, std::vector<std::string>{*first});
    EXPECT_EQ(Game::activePlayer, -1);
}

TEST_F(GameTest, OpponentMoveIsRecordedMadeAndPassesTheTurn) {
    Game game;
    game.processMove("e4");
    EXPECT_EQ(Game::oHistory, std::vector<std::string>{"e4"});
    EXPECT_EQ(game.board().getPieceOnCoord(2, 5), nullptr);
    ASSERT_NE(game.board().getPieceOnCoord(4, 5), nullptr);
    EXPECT_EQ(Game::activePlayer, -1);
    EXPECT_EQ(out.str(), "");
}

TEST_F(GameTest, MateAnnouncedResignsWithoutMoving) {
    Game game;
    EXPECT_EQ(game.processMove("e4#"), OpponentMove::MateAnnounced);
    EXPECT_EQ(Game::oHistory.back(), "e4#");
    EXPECT_EQ(describePieces(game.board()), kInitial);
    EXPECT_EQ(Game::activePlayer, 1);
    EXPECT_EQ(out.str(), "resign\n");
}

TEST_F(GameTest, EmptyOpponentTextIsAnIllegalMove) {
    Game game;
    game.processMove("");
    EXPECT_EQ(out.str(), "Illegal move: \n");
    EXPECT_EQ(describePieces(game.board()), kInitial);
    EXPECT_EQ(Game::activePlayer, -1);
}

TEST_F(GameTest, SearchMoveIsMadeWrittenRecordedAndPassesTheTurn) {
    Game game(1, shallowSearch());
    setUp(game, "w Ke1 Rd1 b Ke8 Qd7");
    const std::optional<std::string> text = game.getNextMove();
    EXPECT_EQ(text, std::optional<std::string>("Rxd7"));
    EXPECT_EQ(describePieces(game.board()), "w Ke1 Rd7 b Ke8");
    EXPECT_EQ(Game::myHistory, std::vector<std::string>{"Rxd7"});
    EXPECT_EQ(Game::activePlayer, -1);
}

TEST_F(GameTest, BookMoveIsPlayedThroughTheReaderAndRecorded) {
    dir.writeBook("Nf3 d5\n");
    Game game(1);
    EXPECT_EQ(game.getNextMove(), std::optional<std::string>("Nf3"));
    EXPECT_EQ(Game::myHistory, std::vector<std::string>{"Nf3"});
    ASSERT_NE(game.board().getPieceOnCoord(3, 6), nullptr);
    EXPECT_EQ(Game::activePlayer, -1);
}

TEST_F(GameTest, BookMateIsPlayedAndSentAsWritten) {
    dir.writeBook("e4 e5 Bc4 Nc6 Qh5 Nf6 Qxf7#\n");
    Game game(1);
    for (const char* reply : {"e5", "Nc6", "Nf6"}) {
        ASSERT_TRUE(game.getNextMove().has_value());
        game.processMove(reply);
    }

    EXPECT_EQ(game.getNextMove(), std::optional<std::string>("Qxf7#"));

    EXPECT_EQ(describePieces(game.board()),
              "w Ra1 Nb1 Bc1 Ke1 Ng1 Rh1 Pa2 Pb2 Pc2 Pd2 Pf2 Pg2 Ph2 Bc4 Pe4 Qf7 "
              "b Pe5 Nc6 Nf6 Pa7 Pb7 Pc7 Pd7 Pg7 Ph7 Ra8 Bc8 Qd8 Ke8 Bf8 Rh8");
    EXPECT_EQ(Game::myHistory.back(), "Qxf7#");
    EXPECT_EQ(Game::activePlayer, -1);
    EXPECT_EQ(out.str(), "");
}

// The book follows the game, the search's moves too. With an empty first line the search
// makes White's first move; the book then answers only from a line that holds that move.
TEST_F(GameTest, BookFollowsTheMovesOfTheSearch) {
    // What the search plays alone: its first move, and its answer to ...e5.
    dir.writeBook("");
    Game alone(1, shallowSearch());
    const std::string first = alone.getNextMove().value();
    alone.processMove("e5");
    const std::string answer = alone.getNextMove().value();

    dir.writeBook("\ne5 a3\n");
    Game unmatched(1, shallowSearch());
    EXPECT_EQ(unmatched.getNextMove(), first);
    unmatched.processMove("e5");
    EXPECT_EQ(unmatched.getNextMove(), answer) << "the book answered from a line the game left";

    const std::string bookAnswer = first.starts_with("h") ? "a3" : "h3";
    ASSERT_NE(bookAnswer, answer);
    dir.writeBook("\n" + first + " e5 " + bookAnswer + "\n");
    Game matched(1, shallowSearch());
    EXPECT_EQ(matched.getNextMove(), first);
    matched.processMove("e5");
    EXPECT_EQ(matched.getNextMove(), bookAnswer);
}

// Black's "e4" fits no pawn. If the book went on after it, it would answer Nf3 with Nb8c6, a
// form the search never writes.
TEST_F(GameTest, UnplayableBookMoveChangesNothingEndsTheBookAndTheSearchMoves) {
    dir.writeBook("e4 e4 Nf3 Nb8c6\n");
    Game game(-1, shallowSearch());
    const CapturedStderr err;
    game.processMove("e4");

    const std::optional<std::string> reply = game.getNextMove();

    ASSERT_TRUE(reply.has_value());
    EXPECT_EQ(Game::myHistory, std::vector<std::string>{*reply});
    EXPECT_EQ(Game::activePlayer, 1);
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(err.text(),
              "chessengine: cannot play the book move \"e4\"; the search moves for the rest of "
              "this game\n");
    // The game's board is the initial one after e4 and the search's reply, and nothing else
    // (reading them leaves White to move, as in the game).
    Board expected;
    expected.initBoard();
    Game::activePlayer = 1;
    ASSERT_TRUE(MoveSan::play("e4", expected));
    ASSERT_TRUE(MoveSan::play(*reply, expected));
    EXPECT_EQ(describePieces(game.board()), describePieces(expected));

    game.processMove("Nf3");
    EXPECT_NE(game.getNextMove(), std::optional<std::string>("Nb8c6"));
    EXPECT_EQ(err.text().find("Nb8c6"), std::string::npos);
}

// A book line from a set-up position: the engine's moves and the opponent's in turn, the
// engine's first. Its last move, the engine's, is not legal chess and must not be played.
struct RefusedBookMoveCase {
    const char* name;
    const char* pieces;
    int engineColour;
    const char* line;
};

const std::vector<RefusedBookMoveCase> kRefusedBookMoves = {
    {"CastlingAfterTheKingMoved", "w Ke1 Rh1 Pa2 b Ke8 Pa7", 1, "Kf1 Kd8 Ke1 Kd7 O-O"},
    {"CastlingAfterTheRookMoved", "w Ke1 Rh1 Pa2 b Ke8 Pa7", 1, "Rh2 Kd8 Rh1 Kd7 O-O"},
    {"CastlingWithARookThatTookOnTheCorner", "w Ke1 Rg1 Rh1 Pa2 b Ke8 Bc6 Pa7", 1,
     "a3 Bxh1 Rxh1 a6 O-O"},
    {"CastlingFromTheInitialPosition", kInitial.c_str(), 1, "O-O"},
    {"CastlingWithASquareBetweenTaken", "w Ra1 Nb1 Ke1 b Ke8", 1, "O-O-O"},
    {"CastlingOutOfCheck", "w Ke1 Rh1 b Ke8 Re7", 1, "O-O"},
    {"CastlingAcrossAnAttackedSquare", "w Ke1 Rh1 b Ke8 Rf7", 1, "O-O"},
    {"CastlingOntoAnAttackedSquare", "w Ke1 Rh1 b Ke8 Rg7", 1, "O-O"},
    {"CastlingQueenSideAcrossAnAttackedSquare", "w Ra1 Ke1 b Ke8 Rd7", 1, "O-O-O"},
    {"CastlingOntoASquareAPawnAttacks", "w Ke1 Rh1 Ph2 b Ke8 Pf2", 1, "O-O"},
    {"CastlingWithTheOtherColoursRook", "w Ke1 b Ke8 Rh1", 1, "O-O"},
    {"BlackCastlingOutOfCheck", "w Ke1 Bb5 b Ke8 Rh8", -1, "O-O"},
    {"TheOtherColoursPiece", "w Ke1 Ng1 b Ke8 Ng8", 1, "Ng8f6"},
    {"APinnedPiece", "w Ke1 Nd2 b Ke8 Bb4", 1, "Nf3"},
    {"APinnedPieceInTheLongForm", "w Ke1 Nd2 b Ke8 Bb4", 1, "Nd2f3"},
    {"AMoveThatLeavesTheKingInCheck", "w Ke1 Pa2 b Ke8 Re7", 1, "a3"},
    {"TheKingOntoAnAttackedSquare", "w Ke1 Pa2 b Ke8 Rf7", 1, "Kf2"},
    {"AnOwnPieceOnTheTarget", "w Ke1 Nb1 Pd2 b Ke8", 1, "Nb1d2"},
    {"TheKingTakingTheKing", "w Ke1 Pa2 b Ke8 Pa7", 1, "Ke1e8"},
    {"ACaptureOfTheKing", "w Kb1 Rd1 b Kd8 Pa7", 1, "Rxd8"},
    {"APawnOnTheLastRankUnpromoted", "w Ka1 Pe7 b Kh7", 1, "e8"},
    {"APromotionToAKing", "w Ka1 Pe7 b Kh7", 1, "e8=K"},
    {"APromotionShortOfTheLastRank", "w Ka1 Pe2 b Kh7", 1, "e4=Q"},
    // Legal moves whose text an interface would read as another move, or not at all.
    {"APushTextForACapture", "w Ke1 Pd3 b Ke8 Pe4", 1, "e4"},
    {"APawnCaptureFromAnotherFile", "w Ke1 Pd4 b Ke8 Pe5", 1, "fxe5"},
    {"ACaptureWithoutItsMark", "w Ke1 Nf3 b Ke8 Pe5", 1, "Ne5"},
    {"ACaptureMarkOnAQuietMove", "w Ke1 Nf3 b Ke8", 1, "Nxe5"},
    {"AnAmbiguousText", "w Ke1 Nb1 Nf3 b Ke8", 1, "Nd2"},
    {"AnOriginFileThatLeavesItAmbiguous", "w Ke1 Nb1 Nb3 b Ke8", 1, "Nbd2"},
    {"AnotherKindsLetterInTheLongForm", "w Ke1 Bf1 b Ke8", 1, "Nf1e2"},
    {"CharactersBehindTheMove", "w Ke1 Ng1 b Ke8", 1, "Nf3zz"},
    {"APromotionSuffixOnAPieceMove", "w Ke1 Ng1 b Ke8", 1, "Nf3=Q"},
    {"TwoMovesRunTogether", "w Ke1 Pe2 b Ke8", 1, "e4e4e4"},
    {"CastlingWithTwoMarks", "w Ke1 Rh1 b Kf8", 1, "O-O++"},
    // En passant only right after the two-square advance, and not when both pawns leaving the
    // king's rank open it to a rook.
    {"EnPassantAfterTwoSingleSteps", kInitial.c_str(), 1, "e4 d6 e5 d5 exd6"},
    {"EnPassantAMoveTooLate", kInitial.c_str(), 1, "e4 a6 e5 d5 Nf3 Nf6 exd6"},
    {"EnPassantByBlackAMoveTooLate", kInitial.c_str(), -1, "d5 a3 d4 e4 a6 a4 dxe3"},
    {"EnPassantThatExposesTheKing", "w Ka5 Pd5 Pa2 b Ke8 Rh5 Pe7", 1, "a3 e5 dxe6"},
    {"EnPassantWithAPromotionSuffix", kInitial.c_str(), 1, "e4 a6 e5 d5 exd6=Q"},
    {"EnPassantWithoutItsCaptureMark", kInitial.c_str(), 1, "e4 a6 e5 d5 d6"},
};

void PrintTo(const RefusedBookMoveCase& c, std::ostream* os) {
    *os << c.name;
}

class RefusedBookMoveTest : public GameTest,
                            public testing::WithParamInterface<RefusedBookMoveCase> {};

// Nothing is sent for the text and nothing moves: the search moves instead, and the one report
// names the text.
TEST_P(RefusedBookMoveTest, SearchMovesInsteadAndTheTextIsReportedOnce) {
    const RefusedBookMoveCase& c = GetParam();
    dir.writeBook(std::string(c.line) + "\n");
    Game game(c.engineColour, shallowSearch());
    setUp(game, c.pieces);
    Game::activePlayer = c.engineColour;
    std::vector<std::string_view> moves = splitAtBlanks(c.line);
    const std::string refused(moves.back());
    moves.pop_back();
    ASSERT_NO_FATAL_FAILURE(playFromBook(game, moves));
    const std::vector<std::string> engineMoves = Game::myHistory;
    const CapturedStderr err;

    const std::optional<std::string> reply = game.getNextMove();

    ASSERT_TRUE(reply.has_value());
    EXPECT_EQ(Game::myHistory.size(), engineMoves.size() + 1);
    EXPECT_EQ(Game::myHistory.back(), *reply);
    EXPECT_EQ(Game::activePlayer, -c.engineColour);
    EXPECT_EQ(err.text(), "chessengine: cannot play the book move \"" + refused +
                              "\"; the search moves for the rest of this game\n");
    EXPECT_EQ(out.str(), "");
}

INSTANTIATE_TEST_SUITE_P(Texts, RefusedBookMoveTest, testing::ValuesIn(kRefusedBookMoves),
                         [](const testing::TestParamInfo<RefusedBookMoveCase>& info) {
                             return std::string(info.param.name);
                         });

// Texts written as SAN writes them, marks and a fuller origin than needed included: each is
// played and sent as written.
struct BookTextCase {
    const char* pieces;
    const char* text;
    const char* board;  // after the move
};

const std::vector<BookTextCase> kPlayedBookTexts = {
    {"w Ke1 Nb1 Nf3 b Ke8", "Nbd2", "w Ke1 Nd2 Nf3 b Ke8"},
    {"w Ke1 Nb1 Nb3 b Ke8", "N3d2", "w Nb1 Ke1 Nd2 b Ke8"},
    {"w Ke1 Nb1 Nf3 b Ke8", "Nb1d2", "w Ke1 Nd2 Nf3 b Ke8"},
    // The other knight is pinned, so Ne4 names one move.
    {"w Kg1 Nc3 Ng3 b Kh8 Rg8", "Ne4", "w Kg1 Ng3 Ne4 b Rg8 Kh8"},
    {"w Ke1 Nf3 b Ke8 Pe5", "Nxe5", "w Ke1 Ne5 b Ke8"},
    {"w Ke1 Pd4 b Ke8 Pe5", "dxe5", "w Ke1 Pe5 b Ke8"},
    {"w Ke1 Pd7 b Kh8 Rc8", "dxc8=Q+", "w Ke1 Qc8 b Kh8"},
    {"w Ke1 Pe2 b Ke8", "e4", "w Ke1 Pe4 b Ke8"},
    {"w Ke1 Ra1 b Kh8 Pg7 Ph7", "Ra8#", "w Ke1 Ra8 b Pg7 Ph7 Kh8"},
};

TEST_F(GameTest, BookTextsWrittenAsSanArePlayed) {
    for (const BookTextCase& c : kPlayedBookTexts) {
        SCOPED_TRACE(c.text);
        dir.writeBook(std::string(c.text) + "\n");
        Game game(1, shallowSearch());
        setUp(game, c.pieces);
        const CapturedStderr err;
        EXPECT_EQ(game.getNextMove(), std::optional<std::string>(c.text));
        EXPECT_EQ(describePieces(game.board()), c.board);
        EXPECT_EQ(err.text(), "");
    }
}

struct HistoryMoveCase {
    const char* pieces;
    int engineColour;
    const char* line;
    const char* board;  // after the last move
};

// Moves that the game's history allows, from the book where chess allows them, sent as the
// book writes them. Castling: a square that the king does not cross may be attacked or a rook's
// move on the other wing may come before. En passant: the capture that takes the pawn giving
// check, and one that leaves a rook's line onto the king closed by another piece.
const std::vector<HistoryMoveCase> kBookHistoryMoves = {
    {"w Ke1 Rh1 Pa2 b Ke8 Pa7", 1, "O-O", "w Rf1 Kg1 Pa2 b Pa7 Ke8"},
    {"w Ra1 Ke1 b Ke8 Rb7", 1, "O-O-O", "w Kc1 Rd1 b Rb7 Ke8"},
    {"w Ra1 Ke1 Rh1 b Kd8", 1, "Rb1 Kd7 Ra1 Kd8 O-O", "w Ra1 Rf1 Kg1 b Kd8"},
    {"w Ke1 Rh1 b Kf8", 1, "O-O+", "w Rf1 Kg1 b Kf8"},
    {"w Ke1 b Ra8 Ke8 Rh8", -1, "O-O-O", "w Ke1 b Kc8 Rd8 Rh8"},
    {"w Ke1 b Ra8 Ke8 Rh8", -1, "O-O", "w Ke1 b Ra8 Rf8 Kg8"},
    {"w Kf4 Pd5 Pa2 b Ke8 Pe7", 1, "a3 e5+ dxe6", "w Pa3 Kf4 Pe6 b Ke8"},
    {"w Ka5 Bb5 Pd5 Pa2 b Ke8 Rh5 Pe7", 1, "a3 e5 dxe6", "w Pa3 Ka5 Bb5 Pe6 b Rh5 Ke8"},
    {"w Kh1 Pf2 b Ke8 Pe4 Pa7", -1, "a6 f4 exf3", "w Kh1 b Pf3 Pa6 Ke8"},
};

TEST_F(GameTest, LegalCastlingAndEnPassantFromTheBookArePlayed) {
    for (const HistoryMoveCase& c : kBookHistoryMoves) {
        SCOPED_TRACE(c.line);
        dir.writeBook(std::string(c.line) + "\n");
        Game game(c.engineColour, shallowSearch());
        setUp(game, c.pieces);
        Game::activePlayer = c.engineColour;
        const CapturedStderr err;
        playFromBook(game, splitAtBlanks(c.line));
        EXPECT_EQ(describePieces(game.board()), c.board);
        EXPECT_EQ(err.text(), "");
    }
}

struct EndCase {
    const char* pieces;
    int engineColour;
    std::optional<std::string> text;
    const char* board;  // after the engine's turn
    const char* written;
};

// Promotion of the engine's pawn, and the engine with no legal move at all.
const std::vector<EndCase> kEndCases = {
    {"w Ka1 Pe7 b Rb8 Rh2 Kh4", 1, "e8=Q", "w Ka1 Qe8 b Rh2 Kh4 Rb8", ""},
    {"w Ka1 Pe7 b Rb8 Rh2 Kh5", 1, "e8=Q+", "w Ka1 Qe8 b Rh2 Kh5 Rb8", ""},
    {"w Rb1 Kh1 Rg7 b Ka8 Pd2", -1, "d1=Q+", "w Rb1 Kh1 Rg7 b Qd1 Ka8", ""},
    {"w Kf6 Qg7 b Kh8", -1, std::nullopt, "w Kf6 Qg7 b Kh8", "resign\n"},
    {"w Kf7 Qg6 b Kh8", -1, std::nullopt, "w Qg6 Kf7 b Kh8", "1/2-1/2 {Stalemate}\n"},
};

TEST_F(GameTest, EnginePromotesToQueenAndAnswersWhenItHasNoMove) {
    for (const EndCase& c : kEndCases) {
        out.str("");
        Game game(c.engineColour, shallowSearch());
        setUp(game, c.pieces);
        Game::activePlayer = c.engineColour;

        EXPECT_EQ(game.getNextMove(), c.text) << c.pieces;

        EXPECT_EQ(describePieces(game.board()), c.board) << c.pieces;
        EXPECT_EQ(out.str(), c.written) << c.pieces;
        EXPECT_EQ(Game::activePlayer, c.text ? -c.engineColour : c.engineColour) << c.pieces;
        EXPECT_EQ(Game::myHistory.size(), c.text ? 1U : 0U) << c.pieces;
    }
}

}  // namespace
