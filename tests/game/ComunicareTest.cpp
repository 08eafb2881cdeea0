#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <istream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/Comunicare.h"
#include "game/Game.h"
#include "game/ReadFailure.h"
#include "tests/support/TestSearch.h"
#include "tests/support/WorkDir.h"

namespace {

const std::string kFeatures = "feature san=1\nfeature usermove=1\nfeature done=1\n";

std::string run(std::istream& in) {
    std::ostringstream out;
    Comunicare::input(in, out, shallowSearch());
    return out.str();
}

std::string run(const std::string& input) {
    std::istringstream in(input);
    return run(in);
}

// Serves its pieces of input one after another; before it serves a piece it carries out that
// piece's action, or throws where the piece says so.
class ScriptedInput : public std::streambuf {
public:
    struct Piece {
        std::string text;
        std::function<void()> before;
    };
    explicit ScriptedInput(std::vector<Piece> pieces) : pieces_(std::move(pieces)) {}

protected:
    int_type underflow() override {
        if (next_ == pieces_.size())
            return traits_type::eof();
        Piece& piece = pieces_[next_++];
        if (piece.before)
            piece.before();
        setg(piece.text.data(), piece.text.data(), piece.text.data() + piece.text.size());
        return piece.text.empty() ? underflow() : traits_type::to_int_type(piece.text[0]);
    }

private:
    std::vector<Piece> pieces_;
    std::size_t next_ = 0;
};

class ComunicareTest : public testing::Test {
protected:
    void SetUp() override { dir.writeBook(""); }
    WorkDir dir;
};

// Each mate announcement starts a fresh run; thousands of them must not pile up on the stack.
TEST_F(ComunicareTest, ManyGamesEndedByMateRunOnAFlatStack) {
    constexpr int kGames = 20000;
    std::string input;
    std::string expected = kFeatures;
    for (int i = 0; i < kGames; ++i) {
        input += "new\nusermove e4#\n";
        expected += "resign\n" + kFeatures;
    }
    input += "xboard\n";
    expected += "Ready\n";
    EXPECT_EQ(run(input), expected);
}

// Each series of failures until a line is read whole is reported once; a line that a failure
// cut in two is read whole.
TEST_F(ComunicareTest, ReadFailureIsReportedAndReadingGoesOn) {
    const auto fail = [] { throw ReadFailure(EIO); };
    ScriptedInput source({{"", fail},
                          {"xbo", nullptr},
                          {"", fail},
                          {"ard\n", nullptr},
                          {"", fail},
                          {"xboard\n", nullptr}});
    std::istream in(&source);
    testing::internal::CaptureStderr();
    const std::string out = run(in);
    const std::string report =
        "chessengine: standard input could not be read (an input/output fault); reading on\n";
    EXPECT_EQ(testing::internal::GetCapturedStderr(), report + report);
    EXPECT_EQ(out, kFeatures + "Ready\nReady\n");
}

// Endless failures of the input end the program instead of reporting for ever.
class BrokenInput : public std::streambuf {
protected:
    int_type underflow() override { throw ReadFailure(EIO); }
};

TEST_F(ComunicareTest, InputThatFailsOnEveryReadEndsTheProgram) {
    BrokenInput source;
    std::istream in(&source);
    testing::internal::CaptureStderr();
    EXPECT_EQ(run(in), kFeatures);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "chessengine: standard input could not be read (an input/output fault); reading "
              "on\nchessengine: standard input failed 100 reads in a row; the engine stops\n");
}

// A book that fails while it is read is left out, and the game that xboard asked for starts
// all the same: the engine plays it from its search, as with an empty book.
TEST_F(ComunicareTest, FailingBookStillStartsTheGame) {
    const auto breakBook = [this] {
        std::filesystem::remove("openings.txt");
        dir.linkBookTo("/proc/self/mem");
    };
    for (const char* failing : {"new\n", "white\n", "black\n"}) {
        SCOPED_TRACE(failing);
        const std::string begin = "new\nusermove d4\n";
        const bool engineWhite = std::string(failing) == "white\n";
        const std::string rest =
            failing + std::string(engineWhite ? "go\nusermove e5\n" : "usermove e4\nusermove d4\n");
        const std::string expected = run(begin + rest);
        ScriptedInput source({{begin, nullptr}, {rest, breakBook}});
        std::istream in(&source);
        testing::internal::CaptureStderr();
        const std::string out = run(in);
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "chessengine: the opening book openings.txt could not be read (an "
                  "input/output fault); every move comes from the search\n");
        EXPECT_EQ(out, expected);
        EXPECT_EQ(::Game::myColor, engineWhite ? 1 : -1);
        std::filesystem::remove("openings.txt");
        dir.writeBook("");
    }
}

TEST_F(ComunicareTest, GiantLineIsCutAndTheLinesAfterItAreRead) {
    const std::string giant(3 * (std::size_t{1} << 20), 'x');
    EXPECT_EQ(run("usermove " + giant + "\nxboard\n"), kFeatures + "Ready\n");
}

}  // namespace
