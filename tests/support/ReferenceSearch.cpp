/*
 * Finds the best move for Game::myColor by brute force on the live board. nextMove tries each root
 * move and scores it with negaMax, which recurses through trial moves in the same board-scan
 * order. Move lists come from ReferenceRules and are ordered by BubbleSort. The board is the only
 * shared state, so every make is paired with a takeBack on every path, cutoffs included. The node
 * count is passed down by reference and added to the report once.
 */
#include "tests/support/ReferenceSearch.h"

#include <algorithm>
#include <climits>
#include <functional>
#include <stdexcept>

#include "board/Board.h"
#include "board/Piesa.h"
#include "board/Rules.h"
#include "game/Game.h"
#include "tests/support/ReferenceRules.h"
#include "tests/support/TrialMove.h"

namespace {

// Negation with INT_MIN standing for minus infinity: its negation is INT_MAX.
int negate(int score) {
    // Without this, -INT_MIN would overflow. INT_MAX in turn negates to INT_MIN + 1, so the result
    // is never INT_MIN.
    return score == INT_MIN ? INT_MAX : -score;
}

// Puts the capture of the most valuable enemy piece first, so negaMax tries it before quieter
// moves.
MoveList orderedMoves(Piesa& piece, Board& b) {
    MoveList moves = ReferenceRules::genMoves(piece, b);
    ReferenceSearch::BubbleSort(piece, moves, b);
    return moves;
}

}  // namespace

int ReferenceSearch::negaMax(Board& b, int depth, int colour, int alpha, int beta,
                             std::uint64_t& nodes) {
    ++nodes;
    // Depth is tested before any move list is built, so a mate or stalemate at a leaf is scored by
    // the evaluation, not by the no-move branch below.
    if (depth == 0)
        return Negamax::evaluate(b, colour);
    int score = alpha;
    // bound is the upper edge of each child's window: beta for the first move, then score + 1, a
    // null window, for every later move.
    int bound = beta;
    bool anyMove = false;
    for (int linie = 1; linie <= 8; ++linie) {
        for (int coloana = 1; coloana <= 8; ++coloana) {
            Piesa* piece = b.placa_piese[linie][coloana];
            if (piece == nullptr || piece->Color != colour)
                continue;
            for (const Position to : orderedMoves(*piece, b)) {
                anyMove = true;
                const TrialMove trial = TrialMove::make(b, *piece, to);
                score = std::max(score, negate(negaMax(b, depth - 1, -colour, negate(bound),
                                                       negate(score), nodes)));
                if (score >= beta) {
                    // The move is taken back before every return, so the caller finds the board as
                    // it left it.
                    trial.takeBack(b);
                    return score;
                }
                // The null window failed high, so the move may beat score; it is searched again
                // with the window (score, beta).
                if (score >= bound) {
                    score =
                        negate(negaMax(b, depth - 1, -colour, negate(beta), negate(score), nodes));
                    if (score >= beta) {
                        trial.takeBack(b);
                        return score;
                    }
                }
                // Here score < beta <= INT_MAX, so score + 1 cannot overflow.
                bound = score + 1;
                trial.takeBack(b);
            }
        }
    }
    if (!anyMove) {
        const bool mated = Rules::isInCheck(b, Rules::getKing(b, colour));
        // A mate with more depth left lies nearer the root and scores lower for the mated side,
        // e.g. -(kMateScore + 2) at depth 2. The max keeps the result at or above alpha.
        return std::max(alpha, mated ? -(Negamax::kMateScore + depth) : 0);
    }
    return score;
}

Mutare ReferenceSearch::nextMove(Board& b, const SearchOptions& options) {
    // The reference is only ever run repeatably, side by side with the engine.
    if (!options.coinToss)
        throw std::invalid_argument("the reference search needs a coin toss");
    const std::function<int()>& coinToss = options.coinToss;
    const int myColor = Game::myColor;
    std::uint64_t nodes = 0;
    // negate never yields INT_MIN, so every root score is at least INT_MIN + 1 and the first move
    // always becomes the best.
    int bestScore = INT_MIN;
    Mutare best;
    for (int linie = 1; linie <= 8; ++linie) {
        for (int coloana = 1; coloana <= 8; ++coloana) {
            Piesa* piece = b.placa_piese[linie][coloana];
            if (piece == nullptr || piece->Color != myColor)
                continue;
            for (const Position to : orderedMoves(*piece, b)) {
                const TrialMove trial = TrialMove::make(b, *piece, to);
                // A reply that fails high at -bestScore + 1 leaves this move below the best.
                const int replyBeta = bestScore <= INT_MIN + 1 ? INT_MAX : -bestScore + 1;
                const int score =
                    negate(negaMax(b, options.depth, -myColor, INT_MIN, replyBeta, nodes));
                // A move cut off by replyBeta is recorded with a score only known to be below
                // bestScore. Scores and moves are pushed in pairs, in the order the moves were
                // tried.
                if (options.report != nullptr) {
                    options.report->rootScores.push_back(score);
                    options.report->rootMoves.push_back(Mutare{piece, to});
                }
                // The short-circuit tosses the coin only on a tie with the best so far.
                if (score > bestScore || (score == bestScore && coinToss() == 1)) {
                    bestScore = score;
                    best = Mutare{piece, to};
                }
                trial.takeBack(b);
            }
        }
    }
    if (options.report != nullptr)
        options.report->nodes += nodes;
    // With no legal move at the root, best stays default-constructed.
    return best;
}

MoveList& ReferenceSearch::BubbleSort(const Piesa& piece, MoveList& moves, const Board& b) {
    // The key is read from the board at every comparison.
    const auto key = [&](Position to) {
        // Off-board destinations are not read from the board and get key 0, as do empty squares
        // and own pieces.
        const Piesa* target = to.chessOK() ? b.getPieceOnPosition(to) : nullptr;
        return target != nullptr && target->Color != piece.Color ? Negamax::pieceEval(*target) : 0;
    };
    for (int n = static_cast<int>(moves.size()) - 1; n > 0; --n) {
        bool exchanged = false;
        for (int i = 0; i < n; ++i) {
            // Only a strictly larger key swaps, so the list ends in descending key order and equal
            // keys keep generation order.
            if (key(moves[i]) < key(moves[i + 1])) {
                std::swap(moves[i], moves[i + 1]);
                exchanged = true;
            }
        }
        // A pass with no swap means the list is already sorted.
        if (!exchanged)
            break;
    }
    return moves;
}
