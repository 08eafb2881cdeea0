/*
 * Tests a line reader that takes lines from a stream buffer, and a splitter that cuts text at
 * blanks. Lines end at a line feed, a carriage return, or both together, and a last line without
 * an end still counts. A lone carriage return ends its line without reading ahead, and a line feed
 * that arrives after it is skipped. A line past the length limit is cut at the limit, and the rest
 * up to its end is dropped.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "game/LineReader.h"
#include "game/SplitAtBlanks.h"

namespace {

// Reads until readLine gives an empty optional; the reader holds the string stream's buffer, so
// the stream must outlive it.
std::vector<std::string> allLines(const std::string& input) {
    std::istringstream in(input);
    LineReader reader(*in.rdbuf());
    std::vector<std::string> lines;
    while (std::optional<std::string> line = reader.readLine())
        lines.push_back(*line);
    return lines;
}

struct LinesCase {
    std::string input;
    std::vector<std::string> lines;
};

TEST(LineReaderTest, SplitsAtEveryKindOfLineEnd) {
    // For example, "\r\r\n\n" gives three empty lines: the lone carriage return, the pair, then
    // the line feed.
    const std::vector<LinesCase> cases = {
        {"", {}},           {"go", {"go"}},
        {"go\n", {"go"}},   {"a\nb\rc\r\nd", {"a", "b", "c", "d"}},
        {"\n\n", {"", ""}}, {"\r\r\n\n", {"", "", ""}},
        {"\r\n", {""}},     {"  new \t\n", {"  new \t"}},
    };
    for (const LinesCase& c : cases)
        EXPECT_EQ(allLines(c.input), c.lines) << c.input;
}

// Hands out its text and records whether anyone asks for more.
class RecordingBuffer : public std::streambuf {
public:
    explicit RecordingBuffer(std::string text) : text_(std::move(text)) {
        // The whole text is the get area, so only a read past its end reaches underflow and sets
        // the flag.
        setg(text_.data(), text_.data(), text_.data() + text_.size());
    }
    bool askedForMore = false;

protected:
    int_type underflow() override {
        askedForMore = true;
        return traits_type::eof();
    }

private:
    std::string text_;
};

TEST(LineReaderTest, CarriageReturnEndsTheLineWithoutWaitingForMore) {
    RecordingBuffer buffer("xboard\r");
    LineReader reader(buffer);
    EXPECT_EQ(reader.readLine(), std::optional<std::string>("xboard"));
    // A false flag shows the reader did not peek for a line feed after the carriage return.
    EXPECT_FALSE(buffer.askedForMore);
}

TEST(LineReaderTest, LineFeedAfterCarriageReturnIsSwallowedWhenItArrivesLater) {
    std::stringstream in;
    LineReader reader(*in.rdbuf());
    in << "new\r";
    EXPECT_EQ(reader.readLine(), std::optional<std::string>("new"));
    in << "\ngo\n";
    // The late line feed is dropped rather than read as an empty line.
    EXPECT_EQ(reader.readLine(), std::optional<std::string>("go"));
}

TEST(LineReaderTest, GiantLineIsCutAtTheLimitAndTheNextLineIsIntact) {
    const std::string giant(LineReader::kMaxLineLength + 1000, 'a');
    const std::vector<std::string> lines = allLines(giant + "\nxboard\n");
    ASSERT_EQ(lines.size(), 2U);
    // The 1000 extra characters are skipped up to their line feed.
    EXPECT_EQ(lines[0], std::string(LineReader::kMaxLineLength, 'a'));
    EXPECT_EQ(lines[1], "xboard");
}

struct FieldsCase {
    std::string text;
    std::vector<std::string_view> fields;
};

TEST(SplitAtBlanksTest, CutsAtSingleBlanksAndDropsEmptyFieldsAtTheEnd) {
    // Only spaces cut: a tab stays inside a field, two spaces leave an empty field, and all-blank
    // text gives none.
    const std::vector<FieldsCase> cases = {
        {"", {}},
        {"   ", {}},
        {"usermove e4", {"usermove", "e4"}},
        {"usermove ", {"usermove"}},
        {"usermove  e4", {"usermove", "", "e4"}},
        {" e4", {"", "e4"}},
        {"usermove\te4 x", {"usermove\te4", "x"}},
        {"e4 e5 ", {"e4", "e5"}},
    };
    for (const FieldsCase& c : cases)
        EXPECT_EQ(splitAtBlanks(c.text), c.fields) << c.text;
}

}  // namespace
