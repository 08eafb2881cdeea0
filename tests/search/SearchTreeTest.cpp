/*
 * Pins the size of the search tree and its best root score on each benchmark position at depths 1
 * to 4, cheap enough to run beside the other tests. Each case finds its position by name in the
 * benchmark suite and searches it with searchBenchmarkPosition at the case's depth. It then
 * compares the node count and the best root score with the pinned figures.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

#include "tests/search/BenchmarkSearch.h"

namespace {

// The tree that the search walks on each benchmark position at shallow depths. Any change to
// the search's windows, its move order or a piece's generator changes these counts.
struct PinnedTree {
    // Becomes the case's name in test listings.
    std::string_view testName;
    // Must equal a BenchmarkPosition name exactly, spaces included, or the lookup finds nothing.
    std::string_view position;
    int depth;  // plies below the root
    // The nodes the search visits, as SearchReport counts them.
    std::uint64_t nodes;
    // The highest of the root scores.
    int bestScore;
};

// Names the case in test listings.
void PrintTo(const PinnedTree& c, std::ostream* os) {
    *os << c.testName;
}

class SearchTree : public testing::TestWithParam<PinnedTree> {};

TEST_P(SearchTree, WalksThePinnedNodesToThePinnedScore) {
    const PinnedTree& pinned = GetParam();
    const BenchmarkPosition* position = benchmarkPosition(pinned.position);
    // Stops the case on an unknown name before the null pointer is dereferenced.
    ASSERT_NE(position, nullptr) << pinned.position;
    const SearchReport report = searchBenchmarkPosition(*position, pinned.depth);
    EXPECT_EQ(report.nodes, pinned.nodes);
    EXPECT_EQ(bestRootScore(report), pinned.bestScore);
}

// Four depths for each of the five benchmark positions, named as the suite names them.
INSTANTIATE_TEST_SUITE_P(
    ReducedDepths, SearchTree,
    testing::Values(PinnedTree{"Initial1", "initial", 1, 160, 0},
                    PinnedTree{"Initial2", "initial", 2, 1'751, 50},
                    PinnedTree{"Initial3", "initial", 3, 8'324, 0},
                    PinnedTree{"Initial4", "initial", 4, 212'659, 60},
                    PinnedTree{"AfterE4_1", "after e4", 1, 272, -40},
                    PinnedTree{"AfterE4_2", "after e4", 2, 1'144, 55},
                    PinnedTree{"AfterE4_3", "after e4", 3, 27'690, -40},
                    PinnedTree{"AfterE4_4", "after e4", 4, 113'428, 90},
                    PinnedTree{"Italian1", "italian", 1, 417, 15},
                    PinnedTree{"Italian2", "italian", 2, 3'402, 225},
                    PinnedTree{"Italian3", "italian", 3, 25'270, 10},
                    PinnedTree{"Italian4", "italian", 4, 164'410, 150},
                    PinnedTree{"QueensGambit1", "queens gambit", 1, 316, 25},
                    PinnedTree{"QueensGambit2", "queens gambit", 2, 24'077, 170},
                    PinnedTree{"QueensGambit3", "queens gambit", 3, 32'714, 30},
                    PinnedTree{"QueensGambit4", "queens gambit", 4, 1'774'716, 145},
                    PinnedTree{"Sicilian1", "sicilian", 1, 457, -75},
                    PinnedTree{"Sicilian2", "sicilian", 2, 10'176, 80},
                    PinnedTree{"Sicilian3", "sicilian", 3, 115'602, -80},
                    PinnedTree{"Sicilian4", "sicilian", 4, 1'725'102, 140}),
    [](const testing::TestParamInfo<PinnedTree>& info) {
        // Uses the case's own name, since a position name such as "after e4" holds a space.
        return std::string(info.param.testName);
    });

}  // namespace
