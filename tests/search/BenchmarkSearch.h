#pragma once

#include <climits>
#include <string_view>

#include "board/Board.h"
#include "game/Game.h"
#include "search/Negamax.h"
#include "tests/support/BenchmarkSuite.h"

// The engine's search on a benchmark position, `depth` plies below the root, with a coin that
// always shows 0: what it walked.
inline SearchReport searchBenchmarkPosition(const BenchmarkPosition& position, int depth) {
    Board b;
    setUpBenchmarkPosition(b, position);
    SearchReport report;
    SearchOptions options;
    options.depth = depth;
    options.coinToss = [] { return 0; };
    options.report = &report;
    (void)Negamax::nextMove(b, options);
    return report;
}

[[nodiscard]] inline int bestRootScore(const SearchReport& report) {
    int best = INT_MIN;
    for (const int score : report.rootScores)
        best = score > best ? score : best;
    return best;
}

// The suite's position of that name; fails the calling test when there is none.
[[nodiscard]] inline const BenchmarkPosition* benchmarkPosition(std::string_view name) {
    for (const BenchmarkPosition& position : benchmarkSuite()) {
        if (position.name == name)
            return &position;
    }
    return nullptr;
}
