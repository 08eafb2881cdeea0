// The search at the engine's own depth on the benchmark positions: seconds each in an optimised
// build, far longer under the sanitizers, so these live in their own executable.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "board/Piesa.h"
#include "tests/search/BenchmarkSearch.h"
#include "tests/support/SquareText.h"

namespace {

struct PinnedFullTree {
    std::string_view testName;
    std::string_view position;
    std::uint64_t nodes;
    int bestScore;
    // The root moves of the best score, origin and destination: those the coin chooses among.
    std::vector<std::string> choosable;
};

// Names the case in test listings.
void PrintTo(const PinnedFullTree& c, std::ostream* os) {
    *os << c.testName;
}

std::vector<std::string> movesOfScore(const SearchReport& report, int score) {
    std::vector<std::string> moves;
    for (std::size_t i = 0; i < report.rootScores.size(); ++i) {
        if (report.rootScores[i] == score) {
            const Mutare& move = report.rootMoves[i];
            moves.push_back(squareName(move.p->p) + squareName(move.pos));
        }
    }
    std::sort(moves.begin(), moves.end());
    return moves;
}

class SearchTreeFullDepth : public testing::TestWithParam<PinnedFullTree> {};

TEST_P(SearchTreeFullDepth, WalksThePinnedNodesToThePinnedScore) {
    const PinnedFullTree& pinned = GetParam();
    const BenchmarkPosition* position = benchmarkPosition(pinned.position);
    ASSERT_NE(position, nullptr) << pinned.position;
    // The benchmark program reports against the same figures.
    EXPECT_EQ(position->fullDepthNodes, pinned.nodes);
    EXPECT_EQ(position->fullDepthBestScore, pinned.bestScore);

    const SearchReport report = searchBenchmarkPosition(*position, SearchOptions{}.depth);
    EXPECT_EQ(report.nodes, pinned.nodes);
    EXPECT_EQ(bestRootScore(report), pinned.bestScore);
    EXPECT_EQ(movesOfScore(report, pinned.bestScore), pinned.choosable);
}

INSTANTIATE_TEST_SUITE_P(
    BenchmarkPositions, SearchTreeFullDepth,
    testing::Values(PinnedFullTree{"Initial", "initial", 8'070'081, 85, {"d2d4", "e2e4"}},
                    PinnedFullTree{"AfterE4", "after e4", 8'468'136, 70, {"b8c6"}},
                    PinnedFullTree{"Italian", "italian", 10'099'532, 140, {"e4d5"}},
                    PinnedFullTree{"QueensGambit", "queens gambit", 64'394'167, 145, {"f1c4"}},
                    PinnedFullTree{"Sicilian", "sicilian", 306'129'895, 130, {"b3d2"}}),
    [](const testing::TestParamInfo<PinnedFullTree>& info) {
        return std::string(info.param.testName);
    });

}  // namespace
