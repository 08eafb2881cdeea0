#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "board/MoveList.h"
#include "board/Mutare.h"

class Board;
class Piesa;

// What a search walked, for tests and the benchmark: the nodes, and each root move with its
// score in the order tried.
//
// A node is one call of negaMax: a position searched with one window, a leaf (depth 0) included;
// a re-search with a wider window is another call. The position after each root move is a node,
// the root is not. At depth 1 the search makes no moves for the leaves: it foretells their
// evaluations (MoveMaker::Forecast) and counts one node for each call it spares, so that the
// count is the plain form's (tests/support/ReferenceSearch).
struct SearchReport {
    std::uint64_t nodes = 0;
    std::vector<int> rootScores;
    std::vector<Mutare> rootMoves;
};

// Seams for tests and the benchmark. The engine always uses the defaults.
struct SearchOptions {
    // Plies searched below each root move.
    int depth = 6;
    // Draws 0 or 1 between root moves of equal score; when empty, a generator seeded from
    // the wall clock in milliseconds, made for the call.
    std::function<int()> coinToss;
    // Receives what the search walked; may be null.
    SearchReport* report = nullptr;
};

// The engine's search and static evaluation (the latter in Evaluation.cpp): a fixed-depth
// negamax over the pieces' legal moves, each reply searched with a null window first and again
// with the full window only when it raises the score (as in a principal variation search),
// captures ordered most valuable victim first, equal root moves decided by a coin toss.
class Negamax {
public:
    Negamax() = delete;

    // A side with no move and its king attacked is worth -(kMateScore + plies still to search):
    // far from every evaluation and from both infinities, and a nearer mate counts for more.
    static constexpr int kMateScore = 1'000'000'000;

    // The engine's move for its colour (Game::myColor) on the game's board; an empty record
    // when that colour has no move. The board is exactly as before when it returns.
    [[nodiscard]] static Mutare nextMove(Board& b, const SearchOptions& options = {});
    // The score of the board for the side `colour` to move, searched `depth` plies deep with
    // the window (alpha, beta).
    [[nodiscard]] static int negaMax(Board& b, int depth, int colour, int alpha, int beta);
    // Orders the destinations so that captures of the most valuable pieces come first (most
    // valuable victim); equal keys keep their order. Returns the same list.
    static MoveList& BubbleSort(const Piesa& piece, MoveList& moves, const Board& b);

    // Material and piece-square value of every piece, positive for `colour`'s pieces.
    [[nodiscard]] static int evaluate(const Board& b, int colour);
    // The piece-square value of a piece of that kind letter and colour on (linie, coloana).
    [[nodiscard]] static int evalPos(char letter, int colour, int linie, int coloana);
    // The material value of the piece's kind letter.
    [[nodiscard]] static int pieceEval(const Piesa& piece);
    // The material value of a kind letter: 'p' 100, 'N' 320, 'B' 325, 'R' 500, 'Q' 975,
    // 'K' 20000, any other 0.
    [[nodiscard]] static int materialValue(char letter);
};
