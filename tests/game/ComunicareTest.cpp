#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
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
#include "game/ReadRetry.h"
#include "tests/support/TestSearch.h"
#include "tests/support/WorkDir.h"

namespace {

const std::string kFeatures = "feature san=1\nfeature usermove=1\nfeature done=1\n";

// The pauses between retries of a failed read, taken on a clock of the test's own.
struct PauseClock {
    std::chrono::milliseconds now{0};
    int pauses = 0;
    [[nodiscard]] ReadRetry::Wait wait() {
        return [this](std::chrono::milliseconds pause) {
            now += pause;
            ++pauses;
        };
    }
};

std::string run(std::istream& in, PauseClock& clock) {
    std::ostringstream out;
    Comunicare::input(in, out, shallowSearch(), {}, clock.wait());
    return out.str();
}

std::string run(std::istream& in) {
    PauseClock clock;
    return run(in, clock);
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

const std::string kReadFailureReport =
    "chessengine: standard input could not be read (an input/output fault); reading on\n";
const std::string kGivingUpReport =
    "chessengine: standard input failed 100 reads in a row; the engine stops\n";

// The failures met on the way to a line are reported once; a line that a failure cut in two
// is read whole.
TEST_F(ComunicareTest, ReadFailureIsReportedAndReadingGoesOn) {
    const auto fail = [] { throw ReadFailure(EIO); };
    ScriptedInput source({{"", fail},
                          {"", fail},
                          {"xbo", nullptr},
                          {"", fail},
                          {"ard\n", nullptr},
                          {"", fail},
                          {"xboard\n", nullptr}});
    std::istream in(&source);
    testing::internal::CaptureStderr();
    const std::string out = run(in);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), kReadFailureReport + kReadFailureReport);
    EXPECT_EQ(out, kFeatures + "Ready\nReady\n");
}

// Serves `text` a byte at a time; each read first asks `fails` whether it fails.
class FlakyInput : public std::streambuf {
public:
    FlakyInput(std::string text, std::function<bool()> fails)
        : text_(std::move(text)), fails_(std::move(fails)) {}

protected:
    int_type underflow() override {
        if (fails_())
            throw ReadFailure(EIO);
        if (next_ == text_.size())
            return traits_type::eof();
        setg(&text_[next_], &text_[next_], &text_[next_] + 1);
        ++next_;
        return traits_type::to_int_type(*gptr());
    }

private:
    std::string text_;
    std::function<bool()> fails_;
    std::size_t next_ = 0;
};

// Pauses grow from 1 ms to 100 ms: a fault of a second or two passes, and an input that keeps
// failing ends the program after a hundred reads in a row, some nine seconds, with no report
// but the first and the last.
TEST_F(ComunicareTest, FailedReadsAreRetriedAfterGrowingPausesUpToAHundredInARow) {
    using std::chrono::milliseconds;
    struct Fault {
        milliseconds length;
        bool survived;
    };
    for (const Fault fault : {Fault{milliseconds(0), true}, Fault{milliseconds(1000), true},
                              Fault{milliseconds(2000), true}, Fault{milliseconds(9000), true},
                              Fault{milliseconds(10000), false}}) {
        SCOPED_TRACE(fault.length.count());
        PauseClock clock;
        FlakyInput source("xboard\n", [&] { return clock.now < fault.length; });
        std::istream in(&source);
        testing::internal::CaptureStderr();
        const std::string out = run(in, clock);
        const std::string err = testing::internal::GetCapturedStderr();
        if (fault.survived) {
            EXPECT_EQ(out, kFeatures + "Ready\n");
            EXPECT_EQ(err, fault.length.count() == 0 ? "" : kReadFailureReport);
            EXPECT_LT(clock.now, fault.length + ReadRetry::kLongestPause);
        } else {
            EXPECT_EQ(out, kFeatures);
            EXPECT_EQ(err, kReadFailureReport + kGivingUpReport);
            EXPECT_EQ(clock.pauses, 99);
            EXPECT_GT(clock.now, milliseconds(9000));
        }
    }
}

// Failures are counted read by read: a byte between two failures ends a series, however many
// failures the line as a whole meets (here 300 in the first line).
TEST_F(ComunicareTest, ReadsThatFailBetweenBytesNeverEndTheProgram) {
    const std::string input = std::string(299, 'x') + "\nxboard\nxboard\n";
    bool failing = false;
    FlakyInput source(input, [&failing] { return failing = !failing; });
    std::istream in(&source);
    PauseClock clock;
    testing::internal::CaptureStderr();
    const std::string out = run(in, clock);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(out, kFeatures + "Ready\nReady\n");
    EXPECT_EQ(clock.pauses, static_cast<int>(input.size()) + 1);
    EXPECT_EQ(clock.now, clock.pauses * ReadRetry::kFirstPause);
    // One report for each of the three lines, and one for the end of the input.
    EXPECT_EQ(err,
              kReadFailureReport + kReadFailureReport + kReadFailureReport + kReadFailureReport);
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
