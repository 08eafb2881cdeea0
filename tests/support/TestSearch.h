#pragma once

#include "board/Mutare.h"
#include "search/Negamax.h"

class Board;

// The engine's search as the tests and the benchmark run it: repeatable, the coin always showing
// the same side.

// Options for `depth` plies below the root with a coin that always shows `coin`; the search
// reports to `report` when one is given.
[[nodiscard]] SearchOptions fixedCoinSearch(int depth, int coin = 0,
                                            SearchReport* report = nullptr);

// The search kept to one ply, the coin always 0: for tests of the game around the search.
[[nodiscard]] SearchOptions shallowSearch();

// What one call of nextMove chose and walked, with the coin tosses it asked for.
struct RootSearch {
    Mutare move;
    SearchReport report;
    int coinTosses = 0;
};

// Negamax::nextMove for `colour` (made Game::myColor) with `depth` plies below the root; the coin
// always shows `coin`.
[[nodiscard]] RootSearch searchRoot(Board& b, int colour, int depth, int coin);
