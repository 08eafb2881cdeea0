/*
 * Builds repeatable search options and runs the engine's root search with a fixed coin whose
 * tosses are counted.
 */
#include "tests/support/TestSearch.h"

#include "board/Board.h"
#include "game/Game.h"

SearchOptions fixedCoinSearch(int depth, int coin, SearchReport* report) {
    SearchOptions options;
    options.depth = depth;
    options.coinToss = [coin] { return coin; };
    options.report = report;
    return options;
}

SearchOptions shallowSearch() {
    return fixedCoinSearch(1);
}

RootSearch searchRoot(Board& b, int colour, int depth, int coin) {
    // This global stays set after the call returns.
    Game::myColor = colour;
    RootSearch run;
    int tosses = 0;
    SearchOptions options = fixedCoinSearch(depth, coin, &run.report);
    // The lambda holds the local tosses by reference, so these options must not outlive the call.
    // Depth and report from fixedCoinSearch are kept.
    options.coinToss = [&tosses, coin] {
        ++tosses;
        return coin;
    };
    run.move = Negamax::nextMove(b, options);
    run.coinTosses = tosses;
    return run;
}
