// The search at the engine's own depth on the benchmark positions: seconds each in an optimised
// build, far longer under the sanitizers, so these live in their own executable.

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

#include "tests/search/BenchmarkSearch.h"

namespace {

struct PinnedFullTree {
    std::string_view testName;
    std::string_view position;
    std::uint64_t nodes;
    int bestScore;
};

// Names the case in test listings.
void PrintTo(const PinnedFullTree& c, std::ostream* os) {
    *os << c.testName;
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
}

INSTANTIATE_TEST_SUITE_P(BenchmarkPositions, SearchTreeFullDepth,
                         testing::Values(PinnedFullTree{"Initial", "initial", 7'799'558, 85},
                                         PinnedFullTree{"AfterE4", "after e4", 8'153'047, 70},
                                         PinnedFullTree{"Italian", "italian", 9'463'128, 140},
                                         PinnedFullTree{"QueensGambit", "queens gambit", 58'594'975,
                                                        145},
                                         PinnedFullTree{"Sicilian", "sicilian", 300'701'469, 130}),
                         [](const testing::TestParamInfo<PinnedFullTree>& info) {
                             return std::string(info.param.testName);
                         });

}  // namespace
