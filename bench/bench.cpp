// The search benchmark: runs the engine's search at its full depth on a fixed suite and
// prints, per position, the nodes walked, the root moves' scores in the order tried, the best
// score, the time and the speed; the total node count at the end is the tree's signature.
//
// Beside it, in the same run, the plain form of the search (tests/support/ReferenceSearch: a
// trial move, a king scan and every enemy piece asked for each candidate, a full evaluation at
// every leaf) walks the same tree at a reduced depth, where it takes seconds rather than
// minutes; the engine walks that tree too, and the speed-up is the ratio of the two times on
// the same tree. The reference's time at full depth is estimated as the full-depth nodes
// divided by its speed at the reduced depth. Give the reference depth equal to the depth to
// measure at full depth directly.
//
// Usage: engine_bench [depth] [reference depth] [runs]
//   depth            plies below the root (the engine's own is 6)
//   reference depth  plies below the root for the side-by-side (default 4; 0 skips it)
//   runs             times each search is run; the median time is reported (default 1)

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "board/Board.h"
#include "search/Negamax.h"
#include "tests/support/BenchmarkSuite.h"
#include "tests/support/ReferenceSearch.h"
#include "tests/support/TestSearch.h"

namespace {

using Search = std::function<Mutare(Board&, const SearchOptions&)>;

struct Measurement {
    SearchReport report;
    double seconds = 0;
};

Measurement measureOnce(const Search& search, const BenchmarkPosition& position, int depth) {
    Board b;
    setUpBenchmarkPosition(b, position);
    Measurement m;
    const SearchOptions options = fixedCoinSearch(depth, 0, &m.report);
    const auto start = std::chrono::steady_clock::now();
    (void)search(b, options);
    m.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return m;
}

// The search run `runs` times; the report of the first run, the median of the times.
Measurement measure(const Search& search, const BenchmarkPosition& position, int depth, int runs) {
    Measurement first = measureOnce(search, position, depth);
    std::vector<double> times{first.seconds};
    for (int run = 1; run < runs; ++run) {
        times.push_back(measureOnce(search, position, depth).seconds);
    }
    std::sort(times.begin(), times.end());
    first.seconds = times[times.size() / 2];
    return first;
}

std::string joined(const std::vector<int>& scores) {
    std::string text;
    for (const int score : scores) {
        if (!text.empty())
            text += ' ';
        text += std::to_string(score);
    }
    return text;
}

double millions(std::uint64_t nodes, double seconds) {
    return nodes / seconds / 1e6;
}

struct SideBySide {
    double referenceSeconds = 0;
    double engineSeconds = 0;
    std::uint64_t referenceNodes = 0;
};

}  // namespace

int main(int argc, char** argv) {
    const int depth = argc > 1 ? std::atoi(argv[1]) : SearchOptions{}.depth;
    const int referenceDepth = argc > 2 ? std::atoi(argv[2]) : 4;
    const int runs = std::max(1, argc > 3 ? std::atoi(argv[3]) : 1);
    const Search engine = [](Board& b, const SearchOptions& o) { return Negamax::nextMove(b, o); };
    const Search reference = [](Board& b, const SearchOptions& o) {
        return ReferenceSearch::nextMove(b, o);
    };

    std::uint64_t totalNodes = 0;
    double totalSeconds = 0;
    SideBySide total;
    bool allSame = true;
    for (const BenchmarkPosition& position : benchmarkSuite()) {
        const Measurement m = measure(engine, position, depth, runs);
        const auto& scores = m.report.rootScores;
        const int best = scores.empty() ? 0 : *std::max_element(scores.begin(), scores.end());
        std::printf("%-14s nodes %11llu  best %5d  time %8.3f s  %6.2f Mnodes/s\n",
                    std::string(position.name).c_str(),
                    static_cast<unsigned long long>(m.report.nodes), best, m.seconds,
                    millions(m.report.nodes, m.seconds));
        std::printf("%-14s root scores: %s\n", "", joined(scores).c_str());
        totalNodes += m.report.nodes;
        totalSeconds += m.seconds;
        if (referenceDepth > 0) {
            const Measurement ref = measure(reference, position, referenceDepth, runs);
            const Measurement same =
                referenceDepth == depth ? m : measure(engine, position, referenceDepth, runs);
            const bool sameTree = ref.report.nodes == same.report.nodes &&
                                  ref.report.rootScores == same.report.rootScores;
            allSame = allSame && sameTree;
            std::printf(
                "%-14s reference at depth %d: nodes %llu  time %.3f s  %.2f Mnodes/s  engine "
                "%.3f s  speed-up %.1fx  %s\n",
                "", referenceDepth, static_cast<unsigned long long>(ref.report.nodes), ref.seconds,
                millions(ref.report.nodes, ref.seconds), same.seconds, ref.seconds / same.seconds,
                sameTree ? "same tree" : "DIFFERENT TREE");
            total.referenceSeconds += ref.seconds;
            total.engineSeconds += same.seconds;
            total.referenceNodes += ref.report.nodes;
        }
        std::fflush(stdout);
    }
    std::printf("total          nodes %11llu  time %8.3f s  %6.2f Mnodes/s\n",
                static_cast<unsigned long long>(totalNodes), totalSeconds,
                millions(totalNodes, totalSeconds));
    if (referenceDepth > 0) {
        const double referenceSpeed = millions(total.referenceNodes, total.referenceSeconds);
        const double estimatedSeconds = totalNodes / (referenceSpeed * 1e6);
        std::printf(
            "total          reference at depth %d: time %.3f s  %.2f Mnodes/s  engine %.3f s  "
            "speed-up %.1fx  %s\n",
            referenceDepth, total.referenceSeconds, referenceSpeed, total.engineSeconds,
            total.referenceSeconds / total.engineSeconds,
            allSame ? "same trees" : "DIFFERENT TREES");
        std::printf(
            "total          reference at depth %d estimated at %.1f s (nodes / its speed): "
            "speed-up %.1fx\n",
            depth, estimatedSeconds, estimatedSeconds / totalSeconds);
    }
    return allSame ? 0 : 1;
}
