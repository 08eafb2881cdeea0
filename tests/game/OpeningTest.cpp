#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/Opening.h"
#include "tests/support/BookSteps.h"
#include "tests/support/WorkDir.h"

namespace {

// A book case: the file's bytes, then steps as expectBookSteps reads them. How odd or damaged
// files are read is the book file test's concern.
struct BookCase {
    const char* name;
    const char* file;
    std::vector<std::string> steps;
};

const char* const kThreeLines = "e4 c5 Nf3 d6\ne4 e5 Nf3 Nc6\nd4 d5 c4\n";

const std::vector<BookCase> kCases = {
    {"EngineBlackFollowsAndDropsLines", kThreeLines, {"+e4", "?c5", "+Nf3", "?d6", "+Be2", "?"}},
    {"EngineWhiteStartsWithTheFirstWord", kThreeLines, {"?e4", "+e5", "?Nf3", "+Nc6", "?"}},
    {"NoMatchIsForGood", "e4 e5 Nf3\n", {"+d4", "?", "+e4", "?"}},
    {"LineEndingWhereTheGameStandsIsDropped", "e4 e5\ne4 e5 Nf3 Nc6\n", {"?e4", "+e5", "?Nf3"}},
    {"LineShorterThanTheGameIsDropped", "e4\ne4 e5 Nf3\n", {"+e4", "?e5"}},
    {"CheckMarkCountsInTheComparison",
     "e4 d5 Bb5+ c6\ne4 d5 Bb5 Nc6\n",
     {"+e4", "?d5", "+Bb5", "?Nc6"}},
    {"EarlierLineAnswersLaterStaysInPlay",
     "e4 e5 Nf3\ne4 c5 Nc3\ne4 e5 Nc3 Nf6\n",
     {"+e4", "?e5", "+Nc3", "?Nf6"}},
    {"LoneCarriageReturnsAndNoFinalLineEnd", "e4 e5 Nf3\rd4 d5", {"+d4", "?d5"}},
    // The book follows the whole game, whichever side and whoever chose: after a move from the
    // search it answers from the lines that hold that move, and out of turn it answers for the
    // side to move.
    {"SearchMoveIsFollowed", "\ne4 e5 Nf3 Nc6\n", {"?", "+e4", "+e5", "?Nf3"}},
    {"SearchMoveThatNoLineHoldsEndsTheBook", "\ne5 a3\n", {"?", "+e4", "+e5", "?"}},
    {"BlackSearchMoveIsFollowed",
     "e4  Nf3 Nc6\ne4 c5 Nf3 d6\n",
     {"+e4", "?", "+c5", "+Nf3", "?d6"}},
    {"SuccessiveRequestsPlayOnForTheSideToMove",
     "e4 e5 Nf3 Nc6 Bb5\n",
     {"?e4", "?e5", "+Nf3", "?Nc6"}},
    // Lines that break the format are compared as they stand; where the answering line has
    // no word at the wanted position, the book answers nothing that time.
    {"TrailingBlankLeavesNoAnswer", "e4 \n", {"+e4", "?"}},
    {"DoubleBlankLeavesAnEmptyWord", "e4  e5\n", {"+e4", "?"}},
    {"LeadingBlankLeavesNoFirstWord", " e4 e5\n", {"?"}},
    {"EmptyFirstLineLeavesNoFirstWord", "\ne4 e5\n", {"?"}},
};

void PrintTo(const BookCase& c, std::ostream* os) {
    *os << '"' << c.name << '"';
}

class OpeningTest : public testing::TestWithParam<BookCase> {};

TEST_P(OpeningTest, AnswersFromTheFirstMatchingLine) {
    const BookCase& c = GetParam();
    const WorkDir dir;
    dir.writeBook(c.file);
    Opening book("openings.txt");
    expectBookSteps(book, c.steps);
}

INSTANTIATE_TEST_SUITE_P(Cases, OpeningTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<BookCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
