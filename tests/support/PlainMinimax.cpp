/*
 * Values positions by plain negamax over every move the reference rules list, with no pruning.
 * forEachMove makes each move on the board through TrialMove, hands it to a callback and takes it
 * back, so the board is the same after a search as before. value recurses through it, negating
 * each child's value; bestMoves runs value under every root move and keeps all moves tied for the
 * highest.
 */
#include "tests/support/PlainMinimax.h"

#include <algorithm>
#include <climits>

#include "board/Board.h"
#include "board/Piesa.h"
#include "board/Rules.h"
#include "search/Negamax.h"
#include "tests/support/ReferenceRules.h"
#include "tests/support/TrialMove.h"

namespace {

// Calls visit(move) for every move of the colour, in scan order, each made on the board and
// taken back after the visit.
template <typename Visit>
void forEachMove(Board& b, int colour, Visit visit) {
    for (int linie = 1; linie <= 8; ++linie) {
        for (int coloana = 1; coloana <= 8; ++coloana) {
            Piesa* piece = b.placa_piese[linie][coloana];
            if (piece == nullptr || piece->Color != colour)
                continue;
            for (const Position to : ReferenceRules::genMoves(*piece, b)) {
                // The move list was built before any move is made, so making and taking back moves
                // does not disturb the loop over it.
                const TrialMove trial = TrialMove::make(b, *piece, to);
                visit(Mutare{piece, to});
                trial.takeBack(b);
            }
        }
    }
}

}  // namespace

int PlainMinimax::value(Board& b, int depth, int colour) {
    // Depth 0 is a leaf: the evaluation for the side to move, with no check for mate.
    if (depth == 0)
        return Negamax::evaluate(b, colour);
    bool anyMove = false;
    int best = INT_MIN;
    forEachMove(b, colour, [&](const Mutare&) {
        anyMove = true;
        best = std::max(best, -value(b, depth - 1, -colour));
    });
    if (anyMove)
        return best;
    // A mate found with more plies still to search scores further from zero: searching 3 plies, a
    // side mated 1 ply down scores -(kMateScore + 2), which its opponent sees as kMateScore + 2; a
    // mate 2 plies further down scores only kMateScore + 0 for the mating side, so a quicker mate
    // is preferred.
    return Rules::isInCheck(b, Rules::getKing(b, colour)) ? -(Negamax::kMateScore + depth) : 0;
}

std::vector<Mutare> PlainMinimax::bestMoves(Board& b, int depth, int colour) {
    std::vector<Mutare> best;
    int bestValue = INT_MIN;
    forEachMove(b, colour, [&](const Mutare& move) {
        // Each root move gets `depth` plies below it, so the search reaches depth + 1 plies from
        // the root.
        const int moveValue = -value(b, depth, -colour);
        if (moveValue > bestValue) {
            bestValue = moveValue;
            best.clear();
        }
        // After a new best the list is cleared and this test passes, so that move becomes the
        // list's first entry; equal later moves are appended in scan order.
        if (moveValue == bestValue)
            best.push_back(move);
    });
    return best;
}
