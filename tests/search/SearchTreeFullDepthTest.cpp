// The search at the engine's own depth on the benchmark positions: seconds each in an optimised
// build, far longer under the sanitizers, so these live in their own executable.

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "board/Piesa.h"
#include "tests/search/BenchmarkSearch.h"
#include "tests/support/SquareText.h"

// Names the case in test listings.
void PrintTo(const BenchmarkPosition& position, std::ostream* os) {
    *os << position.name;
}

namespace {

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

class SearchTreeFullDepth : public testing::TestWithParam<BenchmarkPosition> {};

// The figures are the benchmark suite's own, so that the benchmark and this test pin the same.
TEST_P(SearchTreeFullDepth, WalksThePinnedNodesToThePinnedScore) {
    const BenchmarkPosition& position = GetParam();
    const SearchReport report = searchBenchmarkPosition(position, SearchOptions{}.depth);
    EXPECT_EQ(report.nodes, position.fullDepthNodes);
    EXPECT_EQ(bestRootScore(report), position.fullDepthBestScore);
    EXPECT_EQ(movesOfScore(report, position.fullDepthBestScore),
              std::vector<std::string>(position.fullDepthBestMoves.begin(),
                                       position.fullDepthBestMoves.end()));
}

INSTANTIATE_TEST_SUITE_P(BenchmarkPositions, SearchTreeFullDepth,
                         testing::ValuesIn(benchmarkSuite()),
                         [](const testing::TestParamInfo<BenchmarkPosition>& info) {
                             return testNameOf(info.param);
                         });

}  // namespace
