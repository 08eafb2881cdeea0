#pragma once

#include <cctype>
#include <climits>
#include <string>
#include <string_view>

#include "board/Board.h"
#include "search/Negamax.h"
#include "tests/support/BenchmarkSuite.h"
#include "tests/support/TestSearch.h"

// The engine's search on a benchmark position, `depth` plies below the root, with a coin that
// always shows 0: what it walked.
inline SearchReport searchBenchmarkPosition(const BenchmarkPosition& position, int depth) {
    Board b;
    setUpBenchmarkPosition(b, position);
    SearchReport report;
    (void)Negamax::nextMove(b, fixedCoinSearch(depth, 0, &report));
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

// The position's name as a test name: "queens gambit" -> "QueensGambit".
[[nodiscard]] inline std::string testNameOf(const BenchmarkPosition& position) {
    std::string name;
    bool wordStart = true;
    for (const char c : position.name) {
        if (c == ' ') {
            wordStart = true;
            continue;
        }
        name += wordStart ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
        wordStart = false;
    }
    return name;
}
