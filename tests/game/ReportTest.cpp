// The engine's lines on standard error, which xboard reads as engine output: short, printable,
// and never taken by xboard for more than a message, whatever text of the user's they quote.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "game/Comunicare.h"
#include "game/LineReader.h"
#include "game/Report.h"
#include "tests/support/CapturedStderr.h"
#include "tests/support/TestSearch.h"
#include "tests/support/WorkDir.h"
#include "tests/support/XboardReading.h"

namespace {

std::string repeated(std::string_view text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i)
        out += text;
    return out;
}

std::string reportOf(std::string_view text) {
    const CapturedStderr err;
    report(text);
    return err.text();
}

struct QuotedCase {
    std::string text;
    std::string written;
};

TEST(ReportTest, QuotedTextIsOnePrintableWordCutWithAMarkWhenLong) {
    const std::vector<QuotedCase> cases = {
        {"Nf3", "\"Nf3\""},
        {"", "\"\""},
        {std::string("\0\x01\r\n\t\x7f\x80\xff", 8),
         "\"\\x00\\x01\\x0d\\x0a\\x09\\x7f\\x80\\xff\""},
        {"a b", "\"a\\x20b\""},
        {"\\x41\"", "\"\\\\x41\\\"\""},
        // xboard takes "Draw" anywhere in a line for a draw claim, "offer" with "draw" for an
        // offer.
        {"Draw", "\"\\x44raw\""},
        {"offerdraw", "\"\\x6fffer\\x64raw\""},
        {"Drawn", "\"\\x44rawn\""},
        {"DRAW", "\"DRAW\""},
        {std::string(40, 'a'), "\"" + std::string(40, 'a') + "\""},
        {std::string(41, 'a'), "\"" + std::string(40, 'a') + "...\" (cut, 41 bytes)"},
        {repeated("e4", 4500), "\"" + repeated("e4", 20) + "...\" (cut, 9000 bytes)"},
        {std::string(16384, '\0'), "\"" + repeated("\\x00", 10) + "...\" (cut, 16384 bytes)"},
        {"ab" + std::string(10, '\xff'), "\"ab" + repeated("\\xff", 9) + "...\" (cut, 12 bytes)"},
    };
    for (const QuotedCase& c : cases) {
        SCOPED_TRACE(c.written);
        EXPECT_EQ(inQuotes(c.text), c.written);
    }
}

TEST(ReportTest, LineIsPrintableAndCutToTwoHundredBytesWithItsLineEnd) {
    const std::string name = "chessengine: ";
    const std::size_t room = kMaxReportLine - 1 - name.size();
    EXPECT_EQ(reportOf("a\tb\x01"), name + "a\\x09b\\x01\n");
    EXPECT_EQ(reportOf(std::string(room, 'x')), name + std::string(room, 'x') + '\n');
    const std::string mark = "... (cut, " + std::to_string(room + 1) + " bytes)";
    EXPECT_EQ(reportOf(std::string(room + 1, 'x')),
              name + std::string(room - mark.size(), 'x') + mark + '\n');
    // An escape is never cut in two.
    const std::string cut = reportOf(std::string(1000, '\0'));
    EXPECT_EQ(cut.size(), kMaxReportLine - 1);
    EXPECT_TRUE(cut.ends_with("\\x00\\x00... (cut, 1000 bytes)\n")) << cut;
}

// Whatever a book holds, a game on it writes only reports that xboard only shows, one for the
// word the engine cannot play, and the search moves in its place. Quoted whole, a word of
// kilobytes or a book of zero bytes would make xboard give the engine up as if it had exited.
TEST(ReportTest, GameOnAnyBookWordWritesOnlyShortPrintableReports) {
    const std::vector<std::string> words = {
        repeated("e9", 4500),
        std::string(16384, '\0'),
        std::string("e\0\r5\x1b[2J\xc3\xa9", 10),
        "Draw",
        "offerdraw",
        std::string(LineReader::kMaxLineLength + 10, 'N'),
    };
    for (const std::string& word : words) {
        SCOPED_TRACE(inQuotes(word));
        // The engine as White plays the word first; as Black it answers e4 with it.
        for (const auto& [book, conversation] :
             {std::pair<std::string, std::string>{word, "white\ngo\n"},
              std::pair<std::string, std::string>{"e4 " + word + "\n", "new\nusermove e4\n"}}) {
            SCOPED_TRACE(conversation);
            const WorkDir dir;
            dir.writeBook(book);
            std::istringstream in(conversation);
            std::ostringstream out;
            const CapturedStderr err;
            Comunicare::input(in, out, shallowSearch());
            const std::string reports = err.text();
            EXPECT_NE(out.str().find("\nmove "), std::string::npos) << out.str();
            EXPECT_EQ(std::count(reports.begin(), reports.end(), '\n'), 1) << reports;
            EXPECT_TRUE(reports.starts_with("chessengine: cannot play the book move \""))
                << reports;
            EXPECT_EQ(xboardReadingOfLines(reports), "");
        }
    }
}

}  // namespace
