// Runs the engine program on each transcript in tests/transcripts and compares everything it
// writes on standard output, line by line, with the transcript. See that folder's README for
// the format.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/EngineProcess.h"
#include "tests/support/WorkDir.h"
#include "tests/support/XboardReading.h"

namespace {

namespace fs = std::filesystem;
using std::chrono::milliseconds;

// Generous, for the sanitizer build on a busy machine; a passing test never waits for it.
constexpr milliseconds kTimeout{60000};

// Turns the transcript's escapes into bytes: \r, \n and \t, and \x with two hex digits, so "a\x41"
// gives "aA"; any other escaped character stands for itself, so "\\" gives one backslash and "\""
// a quote. A backslash that is the last character is kept as it is.
std::string unescape(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        // The index moves past the backslash, so the code is the character after it.
        const char code = text[++i];
        switch (code) {
            case 'r':
                out += '\r';
                break;
            case 'n':
                out += '\n';
                break;
            case 't':
                out += '\t';
                break;
            case 'x':
                // The two hex digits sit at i + 1 and i + 2, so both must lie inside the text; a
                // shorter escape throws and stops the test before the engine starts.
                if (i + 2 >= text.size())
                    throw std::invalid_argument("short \\x escape");
                out +=
                    static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16));
                // Skips the two digits; the loop's own increment then moves past the second.
                i += 2;
                break;
            default:
                out += code;
        }
    }
    return out;
}

// The argument of a directive: what follows the directive and one blank.
std::string argumentOf(std::string_view line, std::string_view directive) {
    // A bare directive such as ">" or "<" has an empty argument.
    if (line.size() <= directive.size())
        return "";
    // Drops the directive and exactly one character after it, so "<  x" expects " x": any further
    // blanks belong to the argument.
    return unescape(line.substr(directive.size() + 1));
}

// One action of a transcript, in file order. The line number is kept only for the trace, so that a
// failure names the transcript line.
struct Step {
    enum class Kind { Send, Expect, Signal, Close, Exits } kind;
    std::string text;
    int lineNumber;
};

// What a transcript asks for before the engine starts, and then its steps. A depth, when given,
// also chooses the testable engine.
struct Transcript {
    std::optional<int> depth;
    std::optional<std::string> book;
    bool bookIsDirectory = false;
    bool bookFailsToRead = false;
    bool inputIsDirectory = false;
    std::vector<std::string> stderrContains;
    std::vector<Step> steps;
};

// The order of the tests matters: "@book-raw", "@book-directory" and "@book-failing-read" come
// before the plain "@book" prefix, which would take them too, and ">- " comes before "> ". Blank
// lines and lines starting with "#" are skipped; any other unknown line throws with file and line.
Transcript parse(const fs::path& file) {
    std::ifstream in(file);
    if (!in)
        throw std::runtime_error("cannot read " + file.string());
    Transcript t;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (line.empty() || line.starts_with("#"))
            continue;
        if (line.starts_with("@depth ")) {
            // Seven is the length of "@depth ".
            t.depth = std::stoi(line.substr(7));
        } else if (line.starts_with("@book-raw")) {
            // "@book-raw" appends without a line end, so a book can be built from pieces or end
            // without one; "@book" appends a line end. Book lines of both kinds accumulate in
            // order.
            t.book = t.book.value_or("") + argumentOf(line, "@book-raw");
        } else if (line == "@book-directory") {
            t.bookIsDirectory = true;
        } else if (line == "@book-failing-read") {
            t.bookFailsToRead = true;
        } else if (line == "@stdin-directory") {
            t.inputIsDirectory = true;
        } else if (line.starts_with("@book")) {
            t.book = t.book.value_or("") + argumentOf(line, "@book") + "\n";
        } else if (line.starts_with("@stderr ")) {
            t.stderrContains.push_back(argumentOf(line, "@stderr"));
        } else if (line.starts_with(">- ")) {
            // ">-" sends its text as it stands; ">" adds a line end.
            t.steps.push_back({Step::Kind::Send, argumentOf(line, ">-"), number});
        } else if (line.starts_with("> ") || line == ">") {
            t.steps.push_back({Step::Kind::Send, argumentOf(line, ">") + "\n", number});
        } else if (line.starts_with("< ") || line == "<") {
            t.steps.push_back({Step::Kind::Expect, argumentOf(line, "<"), number});
        } else if (line == "! sigint") {
            t.steps.push_back({Step::Kind::Signal, "", number});
        } else if (line == "! close") {
            t.steps.push_back({Step::Kind::Close, "", number});
        } else if (line == "! exits") {
            t.steps.push_back({Step::Kind::Exits, "", number});
        } else {
            throw std::invalid_argument(file.string() + ":" + std::to_string(number) +
                                        ": unknown line " + line);
        }
    }
    return t;
}

std::vector<fs::path> transcriptFiles() {
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(TRANSCRIPT_DIR)) {
        if (entry.path().extension() == ".txt")
            files.push_back(entry.path());
    }
    // Sorted so that the tests come in the same order whatever order the directory lists them in.
    std::sort(files.begin(), files.end());
    return files;
}

// The first line of standard error that is not one of the engine's own reports, each a line
// of its own beginning with its name; empty when there is none.
std::string engineLinesMissing(std::string_view errors) {
    // Each pass checks one line and drops it. A last piece without a line end is reported, and
    // empty input gives "".
    while (!errors.empty()) {
        const std::size_t end = errors.find('\n');
        if (end == std::string_view::npos)
            return "a report without line end: " + std::string(errors);
        if (!errors.starts_with("chessengine: "))
            return std::string(errors.substr(0, end));
        errors.remove_prefix(end + 1);
    }
    return "";
}

class TranscriptTest : public testing::TestWithParam<fs::path> {};

TEST_P(TranscriptTest, OutputMatches) {
    const Transcript t = parse(GetParam());
    const WorkDir dir;
    if (t.book)
        dir.writeBook(*t.book);
    if (t.bookIsDirectory)
        fs::create_directory(dir.path() / "openings.txt");
    // The link stands in place of the book, and reading it fails.
    if (t.bookFailsToRead)
        dir.linkBookTo("/proc/self/mem");

    // A depth switches to the testable engine and passes "--depth N"; otherwise the engine runs
    // without arguments.
    const fs::path program = t.depth ? TESTABLE_ENGINE : ENGINE;
    std::vector<std::string> args;
    if (t.depth)
        args = {"--depth", std::to_string(*t.depth)};
    std::optional<fs::path> input;
    if (t.inputIsDirectory)
        input = dir.path();
    EngineProcess engine(program, args, dir.path(), input);

    for (const Step& step : t.steps) {
        SCOPED_TRACE(GetParam().filename().string() + ":" + std::to_string(step.lineNumber));
        switch (step.kind) {
            case Step::Kind::Send:
                engine.send(step.text);
                break;
            case Step::Kind::Signal:
                engine.signal(SIGINT);
                break;
            case Step::Kind::Close:
                engine.closeInput();
                break;
            case Step::Kind::Expect: {
                // Waits at most kTimeout for a line; on a miss, the message shows any partial
                // output the engine has left unread.
                const std::optional<std::string> line = engine.readLine(kTimeout);
                ASSERT_TRUE(line.has_value())
                    << "expected \"" << step.text << "\", got "
                    << (engine.unreadOutput().empty() ? "nothing"
                                                      : "\"" + engine.unreadOutput() + "\"");
                ASSERT_EQ(*line, step.text);
                break;
            }
            case Step::Kind::Exits: {
                const std::optional<std::string> line = engine.readLine(kTimeout);
                // The line is printed only when this check fails, and then it has a value.
                ASSERT_FALSE(line.has_value()) << "unexpected line \"" << *line << "\"";
                ASSERT_TRUE(engine.outputClosed()) << "the engine is still running";
                break;
            }
        }
    }
    // After the last step, the engine must exit with status 0 and leave nothing the transcript did
    // not expect.
    const std::optional<int> status = engine.finish(kTimeout);
    EXPECT_EQ(engine.unreadOutput(), "") << "the engine wrote more than the transcript expects";
    EXPECT_EQ(status, std::optional<int>(0));
    for (const std::string& text : t.stderrContains) {
        // An "@stderr" text need only occur somewhere in standard error, not as a whole line.
        EXPECT_NE(engine.errorOutput().find(text), std::string::npos)
            << "standard error lacks \"" << text << "\": " << engine.errorOutput();
    }
    // xboard reads standard error as the engine's output.
    EXPECT_EQ(xboardReadingOfLines(engine.errorOutput()), "");
    EXPECT_EQ(engineLinesMissing(engine.errorOutput()), "");
}

// Every character of the file stem that is not a letter or a digit becomes '_', so "book-raw.txt"
// gives the test name "book_raw".
std::string testName(const testing::TestParamInfo<fs::path>& info) {
    std::string name = info.param.stem().string();
    std::replace_if(
        name.begin(), name.end(),
        [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
}

// One test for each ".txt" file, listed when the test program starts.
INSTANTIATE_TEST_SUITE_P(Transcripts, TranscriptTest, testing::ValuesIn(transcriptFiles()),
                         testName);

}  // namespace
