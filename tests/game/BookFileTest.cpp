// What each kind of damaged or odd openings.txt gives: the book read as it stands, or a
// report on standard error and an empty book, or (an opened file whose reading fails) a
// failure for the game to pass on. Never a crash and never a wait.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "game/Game.h"
#include "game/LineReader.h"
#include "game/Opening.h"
#include "tests/support/WorkDir.h"

namespace {

namespace fs = std::filesystem;

enum class Outcome {
    Read,        // the lines as they stand, nothing on standard error
    EmptyBook,   // a report on standard error, and the book answers nothing
    ReadFailure  // the constructor throws
};

// A book file case: how openings.txt is made, the outcome, and for a book that is read,
// steps as in the book's own tests: "+d4" an opponent's move, "?d5" a request answered with
// d5, "?" one answered with nothing. `report` is a part of the report on standard error.
struct BookFileCase {
    const char* name;
    std::function<void(const WorkDir&)> make;
    Outcome outcome;
    std::vector<std::string> steps;
    const char* report = "";
    bool rootReadsIt = false;  // root opens it all the same: not testable as root
};

std::function<void(const WorkDir&)> withBytes(std::string bytes) {
    return [bytes = std::move(bytes)](const WorkDir& dir) { dir.writeBook(bytes); };
}

std::string megabyteLine() {
    std::string line = "e4";
    while (line.size() + 3 <= LineReader::kMaxLineLength)
        line += " e5";
    return line;
}

const std::vector<BookFileCase> kCases = {
    {"Empty", withBytes(""), Outcome::Read, {"?", "+e4", "?"}},
    {"OnlyBlankLines", withBytes("\n\n\r\n\n"), Outcome::Read, {"?", "+e4", "?"}},
    {"CarriageReturnLineFeeds", withBytes("e4 e5 Nf3\r\nd4 d5\r\n"), Outcome::Read, {"+d4", "?d5"}},
    {"NoFinalLineEnd", withBytes("e4 e5 Nf3\nd4 d5 c4"), Outcome::Read, {"+d4", "?d5", "+c4", "?"}},
    {"LineOfAMegabyte",
     withBytes(megabyteLine() + "\nd4 d5\n"),
     Outcome::Read,
     {"+e4", "?e5", "+e5", "?e5"}},
    {"LineBeyondAMegabyteIsCutThere",
     withBytes("e4 " + std::string(LineReader::kMaxLineLength + 10, 'x') + "\nd4 d5\n"),
     Outcome::Read,
     {"+d4", "?d5"}},
    {"BytesOutsideAscii",
     withBytes(std::string("e4 \xc3\xa9\xff\0 Nf3\n", 13)),
     Outcome::Read,
     {"+e4", std::string("?\xc3\xa9\xff\0", 5)}},
    {"Missing", [](const WorkDir&) {}, Outcome::EmptyBook, {"?", "+e4", "?"}, "No such file"},
    {"Directory",
     [](const WorkDir& dir) { fs::create_directory(dir.path() / "openings.txt"); },
     Outcome::EmptyBook,
     {"?", "+e4", "?"},
     "not a regular file"},
    {"Fifo",
     [](const WorkDir& dir) { mkfifo((dir.path() / "openings.txt").c_str(), 0644); },
     Outcome::EmptyBook,
     {"?"},
     "not a regular file"},
    {"LinkToItself",
     [](const WorkDir& dir) { dir.linkBookTo("openings.txt"); },
     Outcome::EmptyBook,
     {"?"},
     "symbolic links"},
    {"NoReadPermission",
     [](const WorkDir& dir) {
         dir.writeBook("e4 e5\n");
         fs::permissions(dir.path() / "openings.txt", fs::perms::none);
     },
     Outcome::EmptyBook,
     {"?"},
     "Permission denied",
     true},
    {"ReadFailsAfterOpening",
     [](const WorkDir& dir) { dir.linkBookTo("/proc/self/mem"); },
     Outcome::ReadFailure,
     {}},
};

void PrintTo(const BookFileCase& c, std::ostream* os) {
    *os << '"' << c.name << '"';
}

class BookFileTest : public testing::TestWithParam<BookFileCase> {};

TEST_P(BookFileTest, GivesItsDocumentedOutcome) {
    const BookFileCase& c = GetParam();
    if (c.rootReadsIt && geteuid() == 0)
        GTEST_SKIP() << "root reads a file without read permission";
    const WorkDir dir;
    c.make(dir);
    Game::oHistory.clear();

    if (c.outcome == Outcome::ReadFailure) {
        EXPECT_THROW(Opening("openings.txt"), std::exception);
        return;
    }
    testing::internal::CaptureStderr();
    Opening book("openings.txt");
    const std::string report = testing::internal::GetCapturedStderr();
    if (c.outcome == Outcome::Read)
        EXPECT_EQ(report, "");
    else
        EXPECT_NE(report.find(c.report), std::string::npos) << report;

    for (const std::string& step : c.steps) {
        SCOPED_TRACE(step);
        if (step[0] == '+') {
            Game::oHistory.push_back(step.substr(1));
            continue;
        }
        const std::optional<std::string> answer = book.getNextMove();
        if (step.size() == 1)
            EXPECT_EQ(answer, std::nullopt);
        else
            EXPECT_EQ(answer, step.substr(1));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, BookFileTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<BookFileCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
