#include <chrono>
#include <cstdio>

#include "board/Board.h"
#include "board/Piesa.h"
#include "game/Game.h"
#include "search/Negamax.h"

int main() {
    Board b;
    b.initBoard();
    Game::myColor = 1;
    SearchReport report;
    SearchOptions options;
    options.coinToss = [] { return 0; };
    options.report = &report;
    const auto start = std::chrono::steady_clock::now();
    const Mutare best = Negamax::nextMove(b, options);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    int bestScore = report.rootScores.empty() ? 0 : report.rootScores[0];
    for (int s : report.rootScores) bestScore = std::max(bestScore, s);
    std::printf("nodes %llu best %d time %.2f (%c to %d,%d)\n",
                static_cast<unsigned long long>(report.nodes), bestScore, seconds,
                best.p ? best.p->hashCode() : '-', best.pos.linie, best.pos.coloana);
}
