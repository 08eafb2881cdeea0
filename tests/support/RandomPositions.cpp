#include "tests/support/RandomPositions.h"

#include <algorithm>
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

int uniform(std::mt19937& random, int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
}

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
    for (; played.moves < plies; ++played.moves) {
        const std::vector<Mutare> moves = allMoves(b, colour);
        if (moves.empty())
            break;
        const Mutare chosen =
            moves[static_cast<std::size_t>(uniform(random, 0, static_cast<int>(moves.size()) - 1))];
        b.move(*chosen.p, chosen.pos);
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
    static constexpr char kKinds[] = {'Q', 'R', 'B', 'N', 'P', 'P'};
    std::vector<int> freeSquares(64);
    for (int i = 0; i < 64; ++i)
        freeSquares[static_cast<std::size_t>(i)] = i;
    std::shuffle(freeSquares.begin(), freeSquares.end(), random);
    std::string text;
    for (const char colourWord : {'w', 'b'}) {
        text += colourWord;
        const int roll = uniform(random, 0, 9);
        const int kings = roll == 0 ? 0 : 1;
        const int others = uniform(random, 0, 12);
        for (int i = 0; i < kings + others; ++i) {
            const int square = freeSquares.back();
            freeSquares.pop_back();
            const char kind = i < kings ? 'K' : kKinds[uniform(random, 0, 5)];
            text += ' ';
            text += kind;
            text += squareName(Position::fromIndex(square));
        }
        text += ' ';
    }
    setUpPieces(b, text);
}

void setUpRandomEndgame(Board& b, std::mt19937& random, int maxOthers, int toMove) {
    static constexpr char kKinds[] = {'Q', 'R', 'B', 'N', 'P', 'P'};
    for (;;) {
        std::vector<int> freeSquares(64);
        for (int i = 0; i < 64; ++i)
            freeSquares[static_cast<std::size_t>(i)] = i;
        std::shuffle(freeSquares.begin(), freeSquares.end(), random);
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
        // Half of them leave one side a lone king, the usual victim of mate and stalemate.
        const int loneKing = uniform(random, -1, 1);
        const int others = uniform(random, 1, maxOthers);
        for (int i = 0; i < others; ++i) {
            const bool toWhite = loneKing == 0 ? uniform(random, 0, 1) == 0 : loneKing == 1;
            place(toWhite ? white : black, kKinds[uniform(random, 0, 5)]);
        }
        Board candidate;
        setUpPieces(candidate, white + ' ' + black);
        if (Rules::isInCheck(candidate, Rules::getKing(candidate, -toMove)))
            continue;
        setUpPieces(b, white + ' ' + black);
        return;
    }
}
