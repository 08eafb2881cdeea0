// Thousands of seeded random protocol lines: every command of the table and near misses of
// them, move texts that fit the game (so that games go on), random and truncated move texts,
// over-long lines, bytes outside ASCII, NUL, every line end, a last line without line end,
// and nested runs started by mate texts, by the book and after the engine resigns. The
// engine may write only its own lines (on standard error only reports that xboard only shows),
// and the board of the current game must be sound after every line.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "board/Board.h"
#include "board/Colour.h"
#include "board/Piesa.h"
#include "game/Comunicare.h"
#include "game/Game.h"
#include "game/LineReader.h"
#include "tests/support/BoardInvariant.h"
#include "tests/support/ProtocolOutput.h"
#include "tests/support/TestSearch.h"
#include "tests/support/WorkDir.h"
#include "tests/support/XboardReading.h"

namespace {

// The engine opens with f3 and loses to the fool's mate; as Black it answers d4 with e5 and
// plays the book's text marked as mate, Qh4#, after dxe5; the other lines give book play.
constexpr const char* kBook =
    "f3 e5 g4 Qh4\n"
    "d4 e5 dxe5 Qh4#\n"
    "e4 e5 Nf3 Nc6 Bb5 a6\n"
    "e4 c5 Nf3 d6 d4 cxd4 Nxd4 Nf6 Nc3\n";

const std::vector<std::vector<std::string>> kFragments = {
    {"white", "go", "usermove e5", "usermove Qh4"},  // the engine is mated and resigns
    {"new", "usermove d4", "usermove dxe5"},         // the book's mate text is played
};

std::string squareText(Position square) {
    return {static_cast<char>('a' + square.coloana - 1), static_cast<char>('0' + square.linie)};
}

// Produces a conversation line by line, each line only when the loop asks for it, so that
// move texts can be made for the position that the previous line left.
class RandomConversation : public std::streambuf {
public:
    RandomConversation(std::uint32_t seed, int lines) : rng_(seed), linesLeft_(lines) {}

    // Called after every line: notes the move texts that the side to move could play.
    void observe(const Game* game) {
        candidates_.clear();
        if (game == nullptr)
            return;
        const Board& b = game->board();
        b.forEachPiece([&](const Piesa& piece) {
            if (piece.Color == Game::getActivePlayer())
                addCandidates(piece, b);
        });
    }

    // Whether the last line is "xboard" without a line end, which must still be answered.
    [[nodiscard]] bool endsWithBareXboard() const { return endsWithBareXboard_; }

protected:
    int_type underflow() override {
        if (linesLeft_ <= 0)
            return traits_type::eof();
        --linesLeft_;
        chunk_ = nextChunk();
        setg(chunk_.data(), chunk_.data(), chunk_.data() + chunk_.size());
        return traits_type::to_int_type(chunk_[0]);
    }

private:
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    bool chance(int percent) { return below(100) < percent; }
    template <typename T>
    const T& pick(const std::vector<T>& from) {
        return from[below(static_cast<int>(from.size()))];
    }

    void addCandidates(const Piesa& piece, const Board& b) {
        for (int linie = 1; linie <= 8; ++linie) {
            for (int coloana = 1; coloana <= 8; ++coloana) {
                const Position to(linie, coloana);
                if (!piece.canMoveTo(to, b))
                    continue;
                const bool capture = b.placa_piese[linie][coloana] != nullptr;
                candidates_.push_back(moveText(piece, to, capture));
            }
        }
    }

    // One of the forms the reader takes, for a move that the piece can make.
    std::string moveText(const Piesa& piece, Position to, bool capture) {
        const std::string target = squareText(to);
        const std::string origin = squareText(piece.p);
        std::string text;
        if (piece.kind() == PieceKind::Pawn) {
            text = capture ? origin.substr(0, 1) + "x" + target : target;
            if (to.linie == promotionRank(piece.Color))
                text += std::string("=") + "QRBNKx"[below(6)];
        } else {
            const std::string kind(1, static_cast<char>(piece.hashCode()));
            const std::string x = capture ? "x" : "";
            switch (below(4)) {
                case 0:
                    text = kind + x + target;
                    break;
                case 1:
                    text = kind + origin.substr(0, 1) + x + target;
                    break;
                case 2:
                    text = kind + origin.substr(1, 1) + x + target;
                    break;
                default:
                    text = kind + origin + x + target;
            }
        }
        if (chance(10))
            text += '+';
        return text;
    }

    std::string randomSan() {
        static const std::vector<std::string> kPieces = {"", "", "K", "Q", "R", "B", "N", "O"};
        std::string text = pick(kPieces);
        if (chance(30))
            text += static_cast<char>('a' + below(10));
        if (chance(20))
            text += static_cast<char>('0' + below(10));
        if (chance(30))
            text += 'x';
        text += static_cast<char>('a' + below(9));
        text += static_cast<char>('1' + below(9));
        if (chance(15))
            text += std::string("=") + "QRBNKqX"[below(7)];
        if (chance(15))
            text += '+';
        return text;
    }

    std::string moveForm() {
        switch (below(6)) {
            case 0:
            case 1:
                if (!candidates_.empty())
                    return pick(candidates_);
                return randomSan();
            case 2:
                return randomSan();
            case 3: {
                const std::string whole = candidates_.empty() ? randomSan() : pick(candidates_);
                return whole.substr(0, below(static_cast<int>(whole.size()) + 1));
            }
            case 4: {
                static const std::vector<std::string> kCastling = {"O-O", "O-O-O",  "O-O+",
                                                                   "0-0", "O-O-O+", "O-"};
                return pick(kCastling);
            }
            default:
                return garbage(1 + below(8));
        }
    }

    // Bytes outside ASCII and NUL among others; never a line end.
    std::string garbage(int length) {
        std::string text;
        for (int i = 0; i < length; ++i) {
            char c = static_cast<char>(below(256));
            if (c == '\n' || c == '\r')
                c = '\0';
            text += c;
        }
        return text;
    }

    std::string nextLine() {
        static const std::vector<std::string> kCommands = {
            "computer", "new",   "white",    "black",    "go",         "go",
            "xboard",   "force", "time 300", "otime 12", "protover 2", "random"};
        static const std::vector<std::string> kNearMisses = {
            "quit ",     " quit",        "QUIT",           "usermove",
            "usermove ", "usermove  e4", "usermovee4 Nf3", "usermove e4 e5",
            "time",      "time x",       "timex 5",        "otime",
            "otime -1",  "go ",          "new\t",          "",
            " ",         "White",        "computer2"};
        const int kind = below(100);
        if (kind < 30)
            return "usermove " + moveForm();
        if (kind < 55)
            return pick(kCommands);
        if (kind < 67)
            return pick(kNearMisses);
        if (kind < 75)
            return garbage(1 + below(40));
        if (kind < 79)
            return "usermove " + moveForm() + "#";
        if (kind < 80)
            return "usermove " + std::string(LineReader::kMaxLineLength + below(50), 'e');
        return "usermove " + moveForm();
    }

    std::string lineEnd() {
        const int kind = below(10);
        return kind < 6 ? "\n" : kind < 8 ? "\r\n" : "\r";
    }

    std::string nextChunk() {
        if (!fragment_.empty()) {
            std::string line = fragment_.front();
            fragment_.erase(fragment_.begin());
            return line + lineEnd();
        }
        if (chance(3)) {
            fragment_ = pick(kFragments);
            return nextChunk();
        }
        if (linesLeft_ == 0) {
            // The last line: "quit", or a command without a line end, or one with it.
            switch (below(3)) {
                case 0:
                    return "quit" + lineEnd();
                case 1:
                    endsWithBareXboard_ = true;
                    return "xboard";
                default:
                    return nextLine() + lineEnd();
            }
        }
        std::string line = nextLine();
        return line + lineEnd();
    }

    std::mt19937 rng_;
    int linesLeft_;
    std::string chunk_;
    std::vector<std::string> candidates_;
    std::vector<std::string> fragment_;
    bool endsWithBareXboard_ = false;
};

struct Tally {
    int featureLines = 0;
    int moves = 0;
    int illegal = 0;
    int resign = 0;
};

Tally tallyOf(const std::string& output) {
    Tally tally;
    std::istringstream lines(output);
    std::string line;
    while (std::getline(lines, line)) {
        tally.featureLines += line == "feature done=1";
        tally.moves += line.starts_with("move ");
        tally.illegal += line.starts_with("Illegal move: ");
        tally.resign += line == "resign";
    }
    return tally;
}

TEST(RandomProtocolTest, OnlyEngineLinesAndSoundBoardsWhateverTheInput) {
    const WorkDir dir;
    dir.writeBook(kBook);
    const SearchOptions search = shallowSearch();

    Tally total;
    constexpr int kConversations = 12;
    constexpr int kLinesEach = 300;
    for (std::uint32_t seed = 1; seed <= kConversations; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        RandomConversation conversation(seed, kLinesEach);
        std::istream in(&conversation);
        std::ostringstream out;
        int line = 0;
        std::string firstBreach;
        const LineObserver afterLine = [&](const Game* game) {
            ++line;
            if (game != nullptr && firstBreach.empty()) {
                if (std::optional<std::string> breach = findInvariantBreach(game->board()))
                    firstBreach = "after line " + std::to_string(line) + ": " + *breach;
            }
            conversation.observe(game);
        };
        testing::internal::CaptureStderr();
        Comunicare::input(in, out, search, afterLine);
        EXPECT_EQ(xboardReadingOfLines(testing::internal::GetCapturedStderr()), "");
        EXPECT_EQ(firstBreach, "");
        EXPECT_EQ(findMalformedOutput(out.str()), std::nullopt);
        if (conversation.endsWithBareXboard()) {
            EXPECT_TRUE(out.str().ends_with("\nReady\n"));
        }
        const Tally tally = tallyOf(out.str());
        total.featureLines += tally.featureLines;
        total.moves += tally.moves;
        total.illegal += tally.illegal;
        total.resign += tally.resign;
    }
    // The conversations reach what they are meant to: games, illegal texts, resignations and
    // nested runs.
    EXPECT_GT(total.moves, 100);
    EXPECT_GT(total.illegal, 100);
    EXPECT_GT(total.resign, 5);
    EXPECT_GT(total.featureLines, kConversations + 20);
}

}  // namespace
