// The search benchmark: runs the engine's search at its full depth on a fixed suite and
// prints, per position, the nodes walked, the root moves' scores in the order tried, the best
// score, the time and the speed; the total node count at the end is the tree's signature.
//
// Usage: engine_bench [depth]   (depth below the root; the engine's own is 6)

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "board/Board.h"
#include "game/Game.h"
#include "search/Negamax.h"
#include "tests/support/BenchmarkSuite.h"

namespace {

struct Measurement {
    SearchReport report;
    double seconds = 0;
};

Measurement measure(const BenchmarkPosition& position, int depth) {
    Board b;
    b.initBoard();
    playCoordinateMoves(b, position.moves);
    Game::myColor = position.engineColour;
    Measurement m;
    SearchOptions options;
    options.depth = depth;
    options.coinToss = [] { return 0; };
    options.report = &m.report;
    const auto start = std::chrono::steady_clock::now();
    (void)Negamax::nextMove(b, options);
    m.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return m;
}

std::string joined(const std::vector<int>& scores) {
    std::string text;
    for (const int score : scores) {
        if (!text.empty()) text += ' ';
        text += std::to_string(score);
    }
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    const int depth = argc > 1 ? std::atoi(argv[1]) : SearchOptions{}.depth;
    std::uint64_t totalNodes = 0;
    double totalSeconds = 0;
    for (const BenchmarkPosition& position : benchmarkSuite()) {
        const Measurement m = measure(position, depth);
        const auto& scores = m.report.rootScores;
        const int best = scores.empty() ? 0 : *std::max_element(scores.begin(), scores.end());
        std::printf("%-14s nodes %11llu  best %5d  time %8.3f s  %6.2f Mnodes/s\n",
                    std::string(position.name).c_str(),
                    static_cast<unsigned long long>(m.report.nodes), best, m.seconds,
                    m.report.nodes / m.seconds / 1e6);
        std::printf("%-14s root scores: %s\n", "", joined(scores).c_str());
        std::fflush(stdout);
        totalNodes += m.report.nodes;
        totalSeconds += m.seconds;
    }
    std::printf("total          nodes %11llu  time %8.3f s  %6.2f Mnodes/s\n",
                static_cast<unsigned long long>(totalNodes), totalSeconds,
                totalNodes / totalSeconds / 1e6);
}
