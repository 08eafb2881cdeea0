/*
 * Builds random positions and plays random games for comparing the engine with the reference
 * rules. Random piece sets are written as text and placed through setUpPieces; random play chooses
 * among all moves of the side to move as ReferenceRules lists them and promotes a pawn reaching
 * its last rank to a queen. setUpRandomEndgame draws until the side not to move is out of check.
 * Every draw comes from the caller's generator, so a given seed gives the same boards.
 */
#include "tests/support/RandomPositions.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "board/Board.h"
#include "board/Colour.h"
#include "board/Mutare.h"
#include "board/Piesa.h"
#include "board/Rules.h"
#include "tests/support/BoardFixture.h"
#include "tests/support/ReferenceRules.h"
#include "tests/support/SquareText.h"

namespace {

// Both bounds are included: uniform(random, 0, 9) gives one of ten values.
int uniform(std::mt19937& random, int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
}

// The kinds other than the king, pawns twice as likely as each of the others.
constexpr char kOtherKinds[] = {'Q', 'R', 'B', 'N', 'P', 'P'};

std::vector<int> shuffledSquares(std::mt19937& random) {
    std::vector<int> squares(64);
    std::iota(squares.begin(), squares.end(), 0);
    std::shuffle(squares.begin(), squares.end(), random);
    return squares;
}

// Moves are collected for every piece before any is played.
std::vector<Mutare> allMoves(Board& b, int colour) {
    std::vector<Mutare> moves;
    b.forEachPiece([&](Piesa& piece) {
        if (piece.Color != colour)
            return;
        for (const Position to : ReferenceRules::genMoves(piece, b))
            moves.push_back(Mutare{&piece, to});
    });
    return moves;
}

}  // namespace

RandomPlay playRandomMoves(Board& b, std::mt19937& random, int plies, int firstColour) {
    RandomPlay played;
    int colour = firstColour;
    // The increment runs only after a move is played, so a break leaves `moves` at the number
    // actually played.
    for (; played.moves < plies; ++played.moves) {
        const std::vector<Mutare> moves = allMoves(b, colour);
        if (moves.empty())
            break;
        const Mutare chosen =
            moves[static_cast<std::size_t>(uniform(random, 0, static_cast<int>(moves.size()) - 1))];
        b.move(*chosen.p, chosen.pos);
        // The promotion check runs after the move, against the square the pawn reached.
        if (chosen.p->kind() == PieceKind::Pawn &&
            chosen.pos.linie == promotionRank(chosen.p->Color)) {
            (void)b.promote(*chosen.p, chosen.p->Color, 'Q');
            ++played.promotions;
        }
        colour = -colour;
    }
    return played;
}

void setUpRandomPieces(Board& b, std::mt19937& random) {
    std::vector<int> freeSquares = shuffledSquares(random);
    std::string text;
    for (const char colourWord : {'w', 'b'}) {
        text += colourWord;
        // A roll of 0 among ten gives this colour no king.
        const int roll = uniform(random, 0, 9);
        const int kings = roll == 0 ? 0 : 1;
        const int others = uniform(random, 0, 12);
        // At most 13 pieces per colour, 26 in all, so the 64 shuffled squares never run out.
        for (int i = 0; i < kings + others; ++i) {
            const int square = freeSquares.back();
            freeSquares.pop_back();
            const char kind = i < kings ? 'K' : kOtherKinds[uniform(random, 0, 5)];
            text += ' ';
            text += kind;
            text += squareName(Position::fromIndex(square));
        }
        // Each colour's list ends with a blank, giving text such as "w Ke1 Qd4 b Kh8 ".
        text += ' ';
    }
    setUpPieces(b, text);
}

void setUpRandomEndgame(Board& b, std::mt19937& random, int maxOthers, int toMove) {
    for (;;) {
        std::vector<int> freeSquares = shuffledSquares(random);
        // The squares are already shuffled, so the first acceptable one is a random free square; a
        // pawn only takes an index from 8 to 55.
        const auto place = [&](std::string& text, char kind) {
            auto square = std::find_if(freeSquares.begin(), freeSquares.end(),
                                       [&](int s) { return kind != 'P' || (s >= 8 && s < 56); });
            text += ' ';
            text += kind;
            text += squareName(Position::fromIndex(*square));
            freeSquares.erase(square);
        };
        std::string white = "w";
        std::string black = "b";
        place(white, 'K');
        place(black, 'K');
        // Two in three give all the other pieces to one side, leaving the other a lone king,
        // the usual victim of mate and stalemate.
        const int loneKing = uniform(random, -1, 1);
        const int others = uniform(random, 1, maxOthers);
        for (int i = 0; i < others; ++i) {
            // loneKing 1 gives every other piece to White and -1 to Black; 0 flips a coin for each
            // piece.
            const bool toWhite = loneKing == 0 ? uniform(random, 0, 1) == 0 : loneKing == 1;
            place(toWhite ? white : black, kOtherKinds[uniform(random, 0, 5)]);
        }
        const std::string pieces = white + ' ' + black;
        // Each draw is tried on a separate board and the whole draw repeated while the side not to
        // move is in check, so `b` is set up only with an accepted position.
        Board candidate;
        setUpPieces(candidate, pieces);
        if (!Rules::isInCheck(candidate, Rules::getKing(candidate, -toMove))) {
            setUpPieces(b, pieces);
            return;
        }
    }
}
