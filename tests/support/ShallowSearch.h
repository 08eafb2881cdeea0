#pragma once

#include "search/Negamax.h"

// A search one ply below the root with a coin that always shows 0: fast and repeatable, for
// tests of the game and the protocol, where what matters is that a search move comes.
[[nodiscard]] inline SearchOptions shallowSearch() {
    SearchOptions search;
    search.depth = 1;
    search.coinToss = [] { return 0; };
    return search;
}
