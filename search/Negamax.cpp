#include "search/Negamax.h"

#include <chrono>
#include <climits>
#include <random>

#include "board/Board.h"
#include "board/Piesa.h"
#include "game/Game.h"
#include "search/Evaluators.h"

namespace {

constexpr int kMinusInfinity = INT_MIN;

// Negation with INT_MIN standing for minus infinity: its negation is INT_MAX.
constexpr int negate(int score) { return score == INT_MIN ? INT_MAX : -score; }

int materialValue(int letter) {
    switch (letter) {
        case 'p':
            return 100;
        case 'N':
            return 320;
        case 'B':
            return 325;
        case 'R':
            return 500;
        case 'Q':
            return 975;
        case 'K':
            return 20000;
        default:
            return 0;
    }
}

// One move tried by the search, with all it needs to be taken back.
struct TrialMove {
    Piesa* pawnOrPiece;  // the piece asked to move
    Piesa* mover;        // the piece standing on the destination: a new queen after a promotion
    Position origin;
    Position destination;
    Piesa* captured;
    bool promoted;
};

bool reachesLastRank(const Piesa& piece, Position to) {
    return piece.hashCode() == 'p' &&
           ((piece.Color == 1 && to.linie == 8) || (piece.Color == -1 && to.linie == 1));
}

TrialMove makeTrial(Board& b, Piesa& piece, Position to, bool mayPromote) {
    TrialMove trial{&piece, &piece, piece.p, to, to.chessOK() ? b.getPieceOnPosition(to) : nullptr,
                    false};
    b.move(piece, to);
    if (mayPromote && reachesLastRank(piece, to)) {
        if (Piesa* queen = b.promote(piece, piece.Color, 'Q')) {
            trial.mover = queen;
            trial.promoted = true;
        }
    }
    return trial;
}

void takeBack(Board& b, const TrialMove& trial) {
    b.move(*trial.mover, trial.origin);
    if (trial.captured != nullptr) trial.captured->respawn(trial.destination, b);
    if (trial.promoted) {
        b.take(*trial.mover);
        trial.pawnOrPiece->respawn(trial.origin, b);
        b.discardNewest(*trial.mover);
    }
}

class Searcher {
public:
    explicit Searcher(Board& b) : b_(b) {}

    int negaMax(int depth, int colour, int alpha, int beta) {
        ++nodes_;
        if (depth == 0) return Negamax::evaluate(b_, colour);
        int score = alpha;
        int bound = beta;
        for (int linie = 1; linie <= 8; ++linie) {
            for (int coloana = 1; coloana <= 8; ++coloana) {
                Piesa* piece = b_.placa_piese[linie][coloana];
                if (piece == nullptr || piece->Color != colour) continue;
                MoveList moves = piece->genMoves(b_);
                Negamax::BubbleSort(*piece, moves, b_);
                for (const Position to : moves) {
                    const TrialMove trial = makeTrial(b_, *piece, to, true);
                    score = std::max(score,
                                     negate(negaMax(depth - 1, -colour, negate(bound), negate(score))));
                    if (score >= beta) {
                        takeBack(b_, trial);
                        return score;
                    }
                    if (score >= bound) {
                        // The null window failed high: search again with the full window.
                        score = negate(negaMax(depth - 1, -colour, negate(beta), negate(score)));
                        if (score >= beta) {
                            takeBack(b_, trial);
                            return score;
                        }
                    }
                    bound = score + 1;
                    takeBack(b_, trial);
                }
            }
        }
        return score;
    }

    [[nodiscard]] std::uint64_t nodes() const { return nodes_; }

private:
    Board& b_;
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
    for (int linie = 1; linie <= 8; ++linie) {
        for (int coloana = 1; coloana <= 8; ++coloana) {
            Piesa* piece = b.placa_piese[linie][coloana];
            if (piece == nullptr || piece->Color != myColor) continue;
            MoveList moves = piece->genMoves(b);
            BubbleSort(*piece, moves, b);
            for (const Position to : moves) {
                // The root never promotes: a pawn it moves to the last rank stays a pawn there.
                const TrialMove trial = makeTrial(b, *piece, to, false);
                const int score = negate(
                    searcher.negaMax(options.depth, -myColor, kMinusInfinity, negate(bestScore)));
                if (options.report != nullptr) options.report->rootScores.push_back(score);
                if (score > bestScore || (score == bestScore && coinToss() == 1)) {
                    bestScore = score;
                    best = Mutare{piece, to};
                }
                takeBack(b, trial);
            }
        }
    }
    if (options.report != nullptr) options.report->nodes += searcher.nodes();
    return best;
}

int Negamax::negaMax(Board& b, int depth, int colour, int alpha, int beta) {
    return Searcher(b).negaMax(depth, colour, alpha, beta);
}

MoveList& Negamax::BubbleSort(const Piesa& piece, MoveList& moves, const Board& b) {
    const auto key = [&](Position to) {
        const Piesa* target = to.chessOK() ? b.getPieceOnPosition(to) : nullptr;
        return target != nullptr && target->Color != piece.Color ? pieceEval(*target) : 0;
    };
    for (int n = static_cast<int>(moves.size()) - 1; n > 0; --n) {
        bool exchanged = false;
        for (int i = 0; i < n; ++i) {
            if (key(moves[i]) < key(moves[i + 1])) {
                std::swap(moves[i], moves[i + 1]);
                exchanged = true;
            }
        }
        if (!exchanged) break;
    }
    return moves;
}

int Negamax::evaluate(const Board& b, int colour) {
    int sum = 0;
    for (int linie = 1; linie <= 8; ++linie) {
        for (int coloana = 1; coloana <= 8; ++coloana) {
            const Piesa* piece = b.placa_piese[linie][coloana];
            if (piece == nullptr) continue;
            const int letter = piece->hashCode();
            const int value = materialValue(letter) +
                              evalPos(static_cast<char>(letter), piece->Color, linie, coloana);
            sum += piece->Color == colour ? value : -value;
        }
    }
    return sum;
}

int Negamax::evalPos(char letter, int colour, int linie, int coloana) {
    const bool white = colour == 1;
    const Evaluators::Table* table = nullptr;
    switch (letter) {
        case 'p':
            table = white ? &Evaluators::pawnW : &Evaluators::pawnB;
            break;
        case 'N':
            table = white ? &Evaluators::knightW : &Evaluators::knightB;
            break;
        case 'B':
            table = white ? &Evaluators::bishopW : &Evaluators::bishopB;
            break;
        case 'R':
            table = white ? &Evaluators::rookW : &Evaluators::rookB;
            break;
        case 'Q':
            table = &Evaluators::queen;
            break;
        case 'K':
            table = white ? &Evaluators::kingW : &Evaluators::kingB;
            break;
        default:
            return 0;
    }
    return (*table)[linie - 1][coloana - 1];
}

int Negamax::pieceEval(const Piesa& piece) { return materialValue(piece.hashCode()); }
