#include "search/Negamax.h"

#include <algorithm>
#include <array>
#include <bit>
#include <chrono>
#include <climits>
#include <random>

#include "board/Board.h"
#include "board/Colour.h"
#include "board/Destinations.h"
#include "board/LegalityFilter.h"
#include "board/Piesa.h"
#include "game/Game.h"
#include "search/Evaluation.h"
#include "search/MoveMaker.h"

namespace {

constexpr int kMinusInfinity = INT_MIN;
constexpr int kPlusInfinity = INT_MAX;

// Negation with INT_MIN standing for minus infinity: its negation is INT_MAX.
constexpr int negate(int score) {
    return score == INT_MIN ? INT_MAX : -score;
}

// One destination tried by a node, as in a principal variation search: the null-window search
// of the reply, then, if that raised the score without reaching beta, the search again with the
// full window. `reply(alpha, beta)` searches the reply as one call of negaMax. Returns true on a
// cut-off.
template <typename Reply>
bool tryDestination(Reply reply, int& score, int& bound, int beta) {
    score = std::max(score, negate(reply(negate(bound), negate(score))));
    if (score >= beta)
        return true;
    if (score >= bound) {
        score = negate(reply(negate(beta), negate(score)));
        if (score >= beta)
            return true;
    }
    bound = score + 1;
    return false;
}

// Calls visit(square, kind, destinations) for every piece of the colour that has a legal move, in
// the order of Board::forEachPiece (a1, b1, ..., h8), with its legal destinations as a set, until
// visit returns true. Returns whether any piece had a move.
template <typename Visit>
bool forEachPieceWithMoves(int colour, const MoveMaker& moves, const LegalityFilter& legal,
                           Visit visit) {
    const Bitboards& pieces = moves.bitboards();
    bool anyMove = false;
    for (attacks::Bitboard squares = pieces.ofColour(colour); squares != 0;
         squares &= squares - 1) {
        const int square = std::countr_zero(squares);
        const PieceKind kind = moves.kindOn(square);
        const attacks::Bitboard targets = destinations::legal(kind, square, colour, pieces, legal);
        if (targets == 0)
            continue;
        anyMove = true;
        if (visit(square, kind, targets))
            break;
    }
    return anyMove;
}

Piesa& pieceOn(const Board& b, int square) {
    const Position at = Position::fromIndex(square);
    return *b.placa_piese[at.linie][at.coloana];
}

// Calls visit(to) for the piece's destinations of `targets` in the order that BubbleSort gives
// its list, until visit returns true; returns whether it did. The captures, sorted, come first,
// and the quiet moves, whose keys are all 0, follow in their generator's order: they are listed
// only if no capture ends the walk.
template <typename Visit>
bool forEachOrdered(const Piesa& piece, attacks::Bitboard targets, const Bitboards& pieces,
                    const Board& b, MoveList& list, Visit visit) {
    const int square = piece.p.index();
    const attacks::Bitboard captures = targets & pieces.ofColour(-piece.Color);
    if (captures != 0) {
        list.clear();
        destinations::list(piece.kind(), square, piece.Color, captures, list);
        Negamax::BubbleSort(piece, list, b);
        for (const Position to : list) {
            if (visit(to))
                return true;
        }
    }
    list.clear();
    destinations::list(piece.kind(), square, piece.Color, targets & ~captures, list);
    for (const Position to : list) {
        if (visit(to))
            return true;
    }
    return false;
}

class Searcher {
public:
    explicit Searcher(Board& b) : b_(b), moves_(b) {}

    int negaMax(int depth, int colour, int alpha, int beta) {
        ++nodes_;
        if (depth == 0)
            return moves_.evaluation(colour);
        if (depth == 1)
            return lastPlyNode(colour, alpha, beta);
        int score = alpha;
        int bound = beta;
        const LegalityFilter legal(moves_.bitboards(), colour);
        MoveList destinations;
        const bool anyMove = forEachPieceWithMoves(
            colour, moves_, legal, [&](int square, PieceKind, attacks::Bitboard targets) {
                Piesa& piece = pieceOn(b_, square);
                return forEachOrdered(
                    piece, targets, moves_.bitboards(), b_, destinations, [&](Position to) {
                        const MoveMaker::Undo undo = moves_.make(piece, to);
                        const auto reply = [&](int replyAlpha, int replyBeta) {
                            return negaMax(depth - 1, -colour, replyAlpha, replyBeta);
                        };
                        const bool cutOff = tryDestination(reply, score, bound, beta);
                        moves_.takeBack(undo);
                        return cutOff;
                    });
            });
        return anyMove ? score : noMoveScore(depth, legal.inCheck(), alpha);
    }

    MoveMaker& moves() { return moves_; }
    [[nodiscard]] std::uint64_t nodes() const { return nodes_; }

private:
    // The rest of a node at depth 1, whose replies are leaves: each reply's score is the
    // evaluation after the move, foretold without making the move, and each counts as the one
    // call of negaMax the plain form makes for it (see Negamax.h).
    int lastPlyNode(int colour, int alpha, int beta) {
        int score = alpha;
        int bound = beta;
        // In a null window the score stays at alpha until a reply reaches beta and cuts off: a
        // reply that raises it reaches beta, and none is searched twice.
        const bool nullWindow = static_cast<long long>(beta) == static_cast<long long>(alpha) + 1;
        const LegalityFilter legal(moves_.bitboards(), colour);
        MoveList destinations;
        const bool anyMove = forEachPieceWithMoves(
            colour, moves_, legal, [&](int square, PieceKind kind, attacks::Bitboard targets) {
                const MoveMaker::Forecast forecast(moves_, kind, colour, square);
                // If no destination of the piece reaches beta, their order changes nothing: each
                // is one leaf, and the score stays.
                if (nullWindow &&
                    !forecast.anyAtLeast(targets, moves_.bitboards().occupied(), beta)) {
                    nodes_ += static_cast<std::uint64_t>(attacks::count(targets));
                    return false;
                }
                return forEachOrdered(pieceOn(b_, square), targets, moves_.bitboards(), b_,
                                      destinations, [&](Position to) {
                                          const int leaf = -forecast.scoreAfter(to);  // the reply's
                                          const auto reply = [&](int, int) {
                                              ++nodes_;
                                              return leaf;
                                          };
                                          return tryDestination(reply, score, bound, beta);
                                      });
            });
        return anyMove ? score : noMoveScore(1, legal.inCheck(), alpha);
    }

    // The score of a node whose side has no move: mated, the nearer the mate (the more plies
    // still to search) the worse; stalemated (or without a king), a draw. Never below alpha.
    [[nodiscard]] static int noMoveScore(int depth, bool inCheck, int alpha) {
        return std::max(alpha, inCheck ? -(Negamax::kMateScore + depth) : 0);
    }

    Board& b_;
    MoveMaker moves_;
    std::uint64_t nodes_ = 0;
};

std::function<int()> wallClockCoin() {
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(
                            std::chrono::system_clock::now().time_since_epoch())
                            .count();
    return [generator = std::mt19937_64(static_cast<std::uint64_t>(millis))]() mutable {
        return static_cast<int>(generator() & 1U);
    };
}

}  // namespace

Mutare Negamax::nextMove(Board& b, const SearchOptions& options) {
    std::function<int()> coinToss = options.coinToss ? options.coinToss : wallClockCoin();
    const int myColor = Game::myColor;
    Searcher searcher(b);
    int bestScore = kMinusInfinity;
    Mutare best;
    const LegalityFilter legal(searcher.moves().bitboards(), myColor);
    MoveList destinations;
    forEachPieceWithMoves(
        myColor, searcher.moves(), legal, [&](int square, PieceKind, attacks::Bitboard targets) {
            Piesa& piece = pieceOn(b, square);
            return forEachOrdered(
                piece, targets, searcher.moves().bitboards(), b, destinations, [&](Position to) {
                    // A pawn reaching its last rank is searched as the queen the game will make of
                    // it.
                    const MoveMaker::Undo undo = searcher.moves().make(piece, to);
                    // The reply's beta lies one above the best so far: a move that is not as good
                    // fails high there and scores below the best, so equal scores are true ties.
                    const int replyBeta =
                        bestScore <= kMinusInfinity + 1 ? kPlusInfinity : 1 - bestScore;
                    const int score = negate(
                        searcher.negaMax(options.depth, -myColor, kMinusInfinity, replyBeta));
                    if (options.report != nullptr) {
                        options.report->rootScores.push_back(score);
                        options.report->rootMoves.push_back(Mutare{&piece, to});
                    }
                    if (score > bestScore || (score == bestScore && coinToss() == 1)) {
                        bestScore = score;
                        best = Mutare{&piece, to};
                    }
                    searcher.moves().takeBack(undo);
                    return false;
                });
        });
    if (options.report != nullptr)
        options.report->nodes += searcher.nodes();
    return best;
}

int Negamax::negaMax(Board& b, int depth, int colour, int alpha, int beta) {
    return Searcher(b).negaMax(depth, colour, alpha, beta);
}

MoveList& Negamax::BubbleSort(const Piesa& piece, MoveList& moves, const Board& b) {
    if (moves.size() < 2)
        return moves;
    // Most-valuable-victim ordering: the key of a destination is the material value of the
    // piece it captures. Nothing moves during the sort, so each key is read once, not at every
    // comparison; the keys travel with their destinations.
    std::array<int, MoveList::kCapacity> keys;  // only the first moves.size() are set and read
    bool anyCapture = false;
    for (std::size_t i = 0; i < moves.size(); ++i) {
        const Position to = moves[i];
        const Piesa* target = to.chessOK() ? b.placa_piese[to.linie][to.coloana] : nullptr;
        keys[i] =
            target != nullptr && target->Color != piece.Color ? materialOf(target->kind()) : 0;
        anyCapture = anyCapture || keys[i] != 0;
    }
    // Keys that are all equal (no capture, the usual case) exchange nothing.
    if (!anyCapture)
        return moves;
    // Exchanging neighbours only when the later key is greater never reorders equal keys, so
    // the bubble sort's result is the one stable order by descending key; an insertion sort
    // reaches it with fewer steps.
    for (std::size_t i = 1; i < moves.size(); ++i) {
        const int key = keys[i];
        const Position move = moves[i];
        std::size_t j = i;
        for (; j > 0 && keys[j - 1] < key; --j) {
            keys[j] = keys[j - 1];
            moves[j] = moves[j - 1];
        }
        keys[j] = key;
        moves[j] = move;
    }
    return moves;
}
