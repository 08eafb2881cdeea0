#include "search/Negamax.h"

#include <algorithm>
#include <array>
#include <bit>
#include <chrono>
#include <climits>
#include <random>

#include "board/Board.h"
#include "board/Colour.h"
#include "board/LegalityFilter.h"
#include "board/Piesa.h"
#include "board/Rules.h"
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

// Calls visit(piece) for every piece of the colour in the order of Board::forEachPiece (a1, b1,
// ..., h8), read from the colour's bitboard lowest bit first, until visit returns true.
template <typename Visit>
void forEachPieceOf(int colour, const MoveMaker& moves, const Board& b, Visit visit) {
    for (std::uint64_t squares = moves.bitboards().ofColour(colour); squares != 0;
         squares &= squares - 1) {
        const Position square = Position::fromIndex(std::countr_zero(squares));
        if (visit(*b.placa_piese[square.linie][square.coloana]))
            return;
    }
}

class Searcher {
public:
    // No move of the search makes a king, so the kings found at the start are all there will be
    // (either may be captured along the way).
    explicit Searcher(Board& b)
        : b_(b),
          moves_(b),
          whiteKing_(Rules::getKing(b, kWhite)),
          blackKing_(Rules::getKing(b, kBlack)) {}

    // The legality filter of a side for the board as it stands.
    [[nodiscard]] LegalityFilter filter(int colour) const {
        return LegalityFilter(b_, colour, colour == kWhite ? whiteKing_ : blackKing_,
                              moves_.bitboards());
    }

    int negaMax(int depth, int colour, int alpha, int beta) {
        ++nodes_;
        if (depth == 0)
            return moves_.evaluation(colour);
        if (depth == 1)
            return lastPlyNode(colour, alpha, beta);
        int score = alpha;
        int bound = beta;
        bool anyMove = false;
        const LegalityFilter legal = filter(colour);
        forEachPieceOf(colour, moves_, b_, [&](Piesa& piece) {
            MoveList destinations = piece.genMoves(b_, legal);
            anyMove = anyMove || !destinations.empty();
            Negamax::BubbleSort(piece, destinations, b_);
            for (const Position to : destinations) {
                const MoveMaker::Undo undo = moves_.make(piece, to);
                const auto reply = [&](int replyAlpha, int replyBeta) {
                    return negaMax(depth - 1, -colour, replyAlpha, replyBeta);
                };
                const bool cutOff = tryDestination(reply, score, bound, beta);
                moves_.takeBack(undo);
                if (cutOff)
                    return true;
            }
            return false;
        });
        return anyMove ? score : noMoveScore(depth, colour, alpha);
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
        // In a null window no reply is searched twice: the score never falls below alpha, so a
        // reply that raises it reaches beta and cuts off.
        const bool nullWindow = static_cast<long long>(beta) <= static_cast<long long>(alpha) + 1;
        bool anyMove = false;
        const LegalityFilter legal = filter(colour);
        forEachPieceOf(colour, moves_, b_, [&](Piesa& piece) {
            MoveList destinations = piece.genMoves(b_, legal);
            if (destinations.empty())
                return false;
            anyMove = true;
            const MoveMaker::Forecast forecast(moves_, piece);
            if (nullWindow) {
                // If no destination of the piece reaches beta, their order changes nothing:
                // each is one leaf, and the score rises to the best of them.
                int best = score;
                for (const Position to : destinations)
                    best = std::max(best, forecast.scoreAfter(to));
                if (best < beta) {
                    nodes_ += destinations.size();
                    score = best;
                    bound = score + 1;
                    return false;
                }
            }
            Negamax::BubbleSort(piece, destinations, b_);
            for (const Position to : destinations) {
                const int leaf = -forecast.scoreAfter(to);  // the reply's view
                const auto reply = [&](int, int) {
                    ++nodes_;
                    return leaf;
                };
                if (tryDestination(reply, score, bound, beta))
                    return true;
            }
            return false;
        });
        return anyMove ? score : noMoveScore(1, colour, alpha);
    }

    // The score of a node whose side has no move: mated, the nearer the mate (the more plies
    // still to search) the worse; stalemated (or without a king), a draw. Never below alpha.
    [[nodiscard]] int noMoveScore(int depth, int colour, int alpha) const {
        const bool mated = Rules::isInCheck(b_, Rules::getKing(b_, colour));
        return std::max(alpha, mated ? -(Negamax::kMateScore + depth) : 0);
    }

    Board& b_;
    MoveMaker moves_;
    const Piesa* whiteKing_;
    const Piesa* blackKing_;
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
    const LegalityFilter legal = searcher.filter(myColor);
    forEachPieceOf(myColor, searcher.moves(), b, [&](Piesa& piece) {
        MoveList destinations = piece.genMoves(b, legal);
        BubbleSort(piece, destinations, b);
        for (const Position to : destinations) {
            // A pawn reaching its last rank is searched as the queen the game will make of it.
            const MoveMaker::Undo undo = searcher.moves().make(piece, to);
            // The reply's beta lies one above the best so far: a move that is not as good fails
            // high there and scores below the best, so equal scores are true ties.
            const int replyBeta = bestScore <= kMinusInfinity + 1 ? kPlusInfinity : 1 - bestScore;
            const int score =
                negate(searcher.negaMax(options.depth, -myColor, kMinusInfinity, replyBeta));
            if (options.report != nullptr) {
                options.report->rootScores.push_back(score);
                options.report->rootMoves.push_back(Mutare{&piece, to});
            }
            if (score > bestScore || (score == bestScore && coinToss() == 1)) {
                bestScore = score;
                best = Mutare{&piece, to};
            }
            searcher.moves().takeBack(undo);
        }
        return false;
    });
    if (options.report != nullptr)
        options.report->nodes += searcher.nodes();
    return best;
}

int Negamax::negaMax(Board& b, int depth, int colour, int alpha, int beta) {
    return Searcher(b).negaMax(depth, colour, alpha, beta);
}

MoveList& Negamax::BubbleSort(const Piesa& piece, MoveList& moves, const Board& b) {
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
    for (int n = static_cast<int>(moves.size()) - 1; n > 0; --n) {
        bool exchanged = false;
        for (std::size_t i = 0; i < static_cast<std::size_t>(n); ++i) {
            if (keys[i] < keys[i + 1]) {
                std::swap(keys[i], keys[i + 1]);
                std::swap(moves[i], moves[i + 1]);
                exchanged = true;
            }
        }
        if (!exchanged)
            break;
    }
    return moves;
}
