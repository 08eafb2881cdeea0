// The evaluation that the search carries through its moves against the full evaluation of the
// board, on boards from random play and random piece lists, captures and promotions included.

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "board/Board.h"
#include "board/Piesa.h"
#include "search/MoveMaker.h"
#include "search/Negamax.h"
#include "tests/support/BoardSnapshot.h"
#include "tests/support/RandomPositions.h"

namespace {

void expectScoresOfBoard(const MoveMaker& maker, const Board& b) {
    for (const int colour : {1, -1}) {
        EXPECT_EQ(maker.evaluation(colour), Negamax::evaluate(b, colour)) << "colour " << colour;
    }
}

std::vector<Piesa*> piecesOnGrid(const Board& b) {
    std::vector<Piesa*> pieces;
    b.forEachPiece([&](Piesa& piece) { pieces.push_back(&piece); });
    return pieces;
}

// Every destination of every piece: the score foretold, the score after the move, and the board
// and score after taking it back.
void compareEveryMove(Board& b) {
    MoveMaker maker(b);
    expectScoresOfBoard(maker, b);
    const BoardSnapshot before = BoardSnapshot::of(b);
    for (Piesa* piece : piecesOnGrid(b)) {
        for (const Position to : piece->genMoves(b)) {
            const int foretoldWhite = maker.evaluationAfter(*piece, to, 1);
            const int foretoldBlack = maker.evaluationAfter(*piece, to, -1);
            const MoveMaker::Undo undo = maker.make(*piece, to);
            expectScoresOfBoard(maker, b);
            EXPECT_EQ(foretoldWhite, Negamax::evaluate(b, 1));
            EXPECT_EQ(foretoldBlack, Negamax::evaluate(b, -1));
            maker.takeBack(undo);
            expectScoresOfBoard(maker, b);
            EXPECT_TRUE(BoardSnapshot::of(b) == before);
        }
    }
}

// A line of moves made one on top of the other, then taken back in reverse order.
void compareLineOfMoves(Board& b, std::mt19937& random) {
    MoveMaker maker(b);
    const BoardSnapshot before = BoardSnapshot::of(b);
    std::vector<MoveMaker::Undo> line;
    int colour = 1;
    for (int ply = 0; ply < 12; ++ply) {
        std::vector<Mutare> moves;
        for (Piesa* piece : piecesOnGrid(b)) {
            if (piece->Color != colour)
                continue;
            for (const Position to : piece->genMoves(b))
                moves.push_back(Mutare{piece, to});
        }
        if (moves.empty())
            break;
        const Mutare chosen = moves[random() % moves.size()];
        line.push_back(maker.make(*chosen.p, chosen.pos));
        expectScoresOfBoard(maker, b);
        colour = -colour;
    }
    while (!line.empty()) {
        maker.takeBack(line.back());
        line.pop_back();
        expectScoresOfBoard(maker, b);
    }
    EXPECT_TRUE(BoardSnapshot::of(b) == before);
}

}  // namespace

TEST(MoveMakerMatchesEvaluation, BoardsReachedByRandomPlay) {
    std::mt19937 random(11);
    for (int game = 0; game < 60 && !testing::Test::HasFailure(); ++game) {
        Board b;
        b.initBoard();
        const int plies = std::uniform_int_distribution<int>(0, 120)(random);
        playRandomMoves(b, random, plies);
        compareEveryMove(b);
        compareLineOfMoves(b, random);
    }
}

TEST(MoveMakerMatchesEvaluation, BoardsOfRandomPieces) {
    std::mt19937 random(12);
    for (int i = 0; i < 300 && !testing::Test::HasFailure(); ++i) {
        Board b;
        setUpRandomPieces(b, random);
        compareEveryMove(b);
        compareLineOfMoves(b, random);
    }
}
