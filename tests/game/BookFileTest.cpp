// What each kind of damaged or odd openings.txt gives: the book read as it stands (a file
// beyond the size limit up to the limit, without the line that the cut goes through, and
// reported), or a report on standard error and an empty book. Never a crash and never a wait,
// and never a report that xboard, which reads standard error as engine output, takes for more
// than a message.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/Game.h"
#include "game/LineReader.h"
#include "game/Opening.h"
#include "tests/support/BookSteps.h"
#include "tests/support/WorkDir.h"
#include "tests/support/XboardReading.h"

namespace {

namespace fs = std::filesystem;

enum class Outcome {
    Read,      // the lines as they stand
    EmptyBook  // a report on standard error, and the book answers nothing
};

// A book file case: how openings.txt is made, the outcome, and for a book that is read,
// steps as in the book's own tests: "+d4" an opponent's move, "?d5" a request answered with
// d5, "?" one answered with nothing. `report` is a part of the report on standard error;
// without it standard error stays empty.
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

// A sparse file of `size` bytes with the given texts at their offsets and zero bytes elsewhere.
std::function<void(const WorkDir&)> withTextsAt(
    std::uint64_t size, std::vector<std::pair<std::uint64_t, std::string>> texts) {
    return [size, texts = std::move(texts)](const WorkDir& dir) {
        dir.writeBook("");
        fs::resize_file(dir.path() / "openings.txt", size);
        std::fstream file(dir.path() / "openings.txt",
                          std::ios::in | std::ios::out | std::ios::binary);
        for (const auto& [offset, text] : texts) {
            file.seekp(static_cast<std::streamoff>(offset));
            file << text;
        }
    };
}

constexpr std::uint64_t kLimit = Opening::kMaxFileSize;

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
    {"ManyBlankLines",
     withBytes(std::string(1 << 20, '\n') + "d4 d5\n\n\r\n"),
     Outcome::Read,
     {"?", "+d4", "?d5"}},
    // Up to the limit the file is read whole; one byte more is cut off and reported.
    {"SizeAtTheLimit",
     withTextsAt(kLimit, {{0, "e4 e5\n"}, {kLimit - 6, "\nd4 d5"}}),
     Outcome::Read,
     {"+d4", "?d5"}},
    // Beyond the limit the file is cut. Of the line that the cut goes through only "e4 e5 Nf3
    // Nc" was read: it is left out. A line whose end falls at the cut, just before it or just
    // after it, is whole.
    {"LineThroughTheCutIsLeftOut",
     withTextsAt(kLimit + 1, {{0, "e4 e5\n"}, {kLimit - 13, "\ne4 e5 Nf3 Nc6"}}),
     Outcome::Read,
     {"+e4", "?e5", "+Nf3", "?"},
     "the opening book openings.txt is larger than 64 MiB; only its whole lines within the "
     "first 64 MiB are read"},
    {"LineEndingJustAfterTheCutIsKept",
     withTextsAt(kLimit + 1, {{0, "e4 e5\n"}, {kLimit - 14, "\ne4 e5 Nf3 Nc6\n"}}),
     Outcome::Read,
     {"+e4", "?e5", "+Nf3", "?Nc6"},
     "is larger than 64 MiB"},
    {"LineEndingJustBeforeTheCutIsKept",
     withTextsAt(kLimit + 1, {{0, "e4 e5\n"}, {kLimit - 15, "\ne4 e5 Nf3 Nc6\n"}}),
     Outcome::Read,
     {"+e4", "?e5", "+Nf3", "?Nc6"},
     "is larger than 64 MiB"},
    {"Missing",
     [](const WorkDir&) {},
     Outcome::EmptyBook,
     {"?", "+e4", "?"},
     "the opening book openings.txt is missing; every move comes from the search"},
    {"Directory",
     [](const WorkDir& dir) { fs::create_directory(dir.path() / "openings.txt"); },
     Outcome::EmptyBook,
     {"?", "+e4", "?"},
     "is no regular file"},
    {"Fifo",
     [](const WorkDir& dir) { mkfifo((dir.path() / "openings.txt").c_str(), 0644); },
     Outcome::EmptyBook,
     {"?"},
     "is no regular file"},
    {"LinkToItself",
     [](const WorkDir& dir) { dir.linkBookTo("openings.txt"); },
     Outcome::EmptyBook,
     {"?"},
     "is unreadable (a loop of symbolic links)"},
    {"NoReadPermission",
     [](const WorkDir& dir) {
         dir.writeBook("e4 e5\n");
         fs::permissions(dir.path() / "openings.txt", fs::perms::none);
     },
     Outcome::EmptyBook,
     {"?"},
     "is unreadable (no permission)",
     true},
    // Left out whole, like a missing book: the game starts without it.
    {"ReadFailsAfterOpening",
     [](const WorkDir& dir) { dir.linkBookTo("/proc/self/mem"); },
     Outcome::EmptyBook,
     {"?", "+e4", "?"},
     "the opening book openings.txt could not be read (an input/output fault); every move "
     "comes from the search"},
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

    testing::internal::CaptureStderr();
    Opening book("openings.txt");
    const std::string report = testing::internal::GetCapturedStderr();
    if (*c.report == '\0') {
        EXPECT_EQ(report, "");
    } else {
        EXPECT_NE(report.find(c.report), std::string::npos) << report;
        EXPECT_EQ(std::count(report.begin(), report.end(), '\n'), 1) << report;
    }
    EXPECT_EQ(xboardReadingOfLines(report), "");

    expectBookSteps(book, c.steps);
}

INSTANTIATE_TEST_SUITE_P(Cases, BookFileTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<BookFileCase>& info) {
                             return std::string(info.param.name);
                         });

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
constexpr bool kAddressSanitizer = __has_feature(address_sanitizer);
#else
constexpr bool kAddressSanitizer = false;
#endif

// Memory that runs out while the book is read leaves the book out whole, like a missing one,
// and gives back what was read. The child process of the death test reads the book with its
// address space limited to a little more than it uses; AddressSanitizer needs far more.
TEST(BookMemoryTest, MemoryRunningOutLeavesTheBookEmpty) {
    if (kAddressSanitizer)
        GTEST_SKIP() << "AddressSanitizer reserves more address space than the limit allows";
    const WorkDir dir;
    {
        const std::string line = "e4 e5 Nf3 Nc6 Bb5 a6 Ba4 Nf6\n";
        std::string text;
        text.reserve(kLimit);
        while (text.size() + line.size() <= kLimit)
            text += line;
        dir.writeBook(text);
    }
    const auto readWithLittleMemory = [] {
        long pages = 0;
        std::ifstream("/proc/self/statm") >> pages;
        const rlim_t inUse =
            static_cast<rlim_t>(pages) * static_cast<rlim_t>(sysconf(_SC_PAGESIZE));
        rlimit limit{};
        getrlimit(RLIMIT_AS, &limit);
        limit.rlim_cur = std::min(inUse + (rlim_t{32} << 20), limit.rlim_max);
        setrlimit(RLIMIT_AS, &limit);
        const Opening book("openings.txt");
        std::exit(book.getNextMove() ? 1 : 0);
    };
    EXPECT_EXIT(readWithLittleMemory(), testing::ExitedWithCode(0),
                "the opening book openings.txt could not be read \\(out of memory\\); every "
                "move comes from the search");
}

}  // namespace
