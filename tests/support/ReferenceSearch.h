#pragma once

#include "board/MoveList.h"
#include "board/Mutare.h"
#include "search/Negamax.h"

class Board;
class Piesa;

// The search in its plain form: the move lists of ReferenceRules, every trial move made and
// taken back on the board, the full evaluation of the board at every leaf, and an ordering whose
// keys are read afresh at every comparison. Same interface and results as Negamax; the tests
// compare the two and the benchmark measures the difference in cost. Never linked into the
// engine.
class ReferenceSearch {
public:
    ReferenceSearch() = delete;

    // As Negamax::nextMove, for the colour Game::myColor; options.coinToss must be given.
    [[nodiscard]] static Mutare nextMove(Board& b, const SearchOptions& options);
    // As Negamax::negaMax; adds the calls of negaMax it makes to `nodes`.
    [[nodiscard]] static int negaMax(Board& b, int depth, int colour, int alpha, int beta,
                                     std::uint64_t& nodes);
    // As Negamax::BubbleSort.
    static MoveList& BubbleSort(const Piesa& piece, MoveList& moves, const Board& b);
};
