// The engine's move lists, legality filter and check test against their plain form
// (ReferenceRules) on thousands of boards: boards reached by random play from the initial
// position (promoted queens among them) and boards of random pieces (kings in check, pinned
// pieces, sides without a king).

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "board/Attacks.h"
#include "board/Bitboards.h"
#include "board/Board.h"
#include "board/Destinations.h"
#include "board/LegalityFilter.h"
#include "board/Piesa.h"
#include "board/Rules.h"
#include "tests/support/BoardFixture.h"
#include "tests/support/BoardSnapshot.h"
#include "tests/support/RandomPositions.h"
#include "tests/support/ReferenceRules.h"

namespace {

std::string describe(const Piesa& piece) {
    return std::string(1, static_cast<char>(piece.hashCode())) + " of colour " +
           std::to_string(piece.Color) + " on " + std::to_string(piece.p.linie) + "," +
           std::to_string(piece.p.coloana);
}

// What kinds of boards a run has covered, so that a run that misses one shows up.
struct Coverage {
    int boards = 0;
    int kingInCheck = 0;
    int pinnedPiece = 0;  // a piece refused a destination while its king was not in check
    int noKing = 0;
    int promotedQueen = 0;
};

// Every target the generators could offer a piece: on the board, empty or held by the other
// colour.
bool offerable(const Piesa& piece, Position to, const Board& b) {
    const Piesa* occupant = b.getPieceOnPosition(to);
    return occupant == nullptr || occupant->Color != piece.Color;
}

// The filter and the destinations as the search sets them up, from the bitboards of the pieces,
// for every piece of the side and every target it could be offered; and the attack test on the
// square of every piece.
void compareFilterFromBitboards(Board& b, int colour) {
    const Bitboards bitboards(b);
    const LegalityFilter filter(bitboards, colour);
    for (int linie = 1; linie <= 8; ++linie) {
        for (int coloana = 1; coloana <= 8; ++coloana) {
            Piesa* piece = b.placa_piese[linie][coloana];
            if (piece == nullptr)
                continue;
            EXPECT_EQ(attacks::attackers(bitboards, piece->p.index(), -piece->Color,
                                         bitboards.occupied()) != 0,
                      ReferenceRules::isInCheck(b, piece))
                << "attack look-up on " << describe(*piece);
            if (piece->Color != colour)
                continue;
            const int from = piece->p.index();
            MoveList listed;
            destinations::list(piece->kind(), from, colour,
                               destinations::legal(piece->kind(), from, colour, bitboards, filter),
                               listed);
            EXPECT_EQ(listed, ReferenceRules::genMoves(*piece, b))
                << "move list from bitboards, " << describe(*piece);
            for (int l = 1; l <= 8; ++l) {
                for (int c = 1; c <= 8; ++c) {
                    const Position to(l, c);
                    if (offerable(*piece, to, b)) {
                        EXPECT_EQ(filter.allowed(from, piece->kind(), attacks::bitOf(to)) != 0,
                                  !ReferenceRules::possibleCheck(*piece, to, b))
                            << "filter from bitboards, " << describe(*piece) << " to " << l << ","
                            << c;
                    }
                }
            }
        }
    }
}

void compareBoard(Board& b, Coverage& coverage) {
    const BoardSnapshot before = BoardSnapshot::of(b);
    ++coverage.boards;
    for (const int colour : {1, -1}) {
        const Piesa* king = Rules::getKing(b, colour);
        const bool inCheck = ReferenceRules::isInCheck(b, king);
        EXPECT_EQ(Rules::isInCheck(b, king), inCheck) << "check test, colour " << colour;
        coverage.kingInCheck += inCheck ? 1 : 0;
        coverage.noKing += king == nullptr ? 1 : 0;
        compareFilterFromBitboards(b, colour);
    }
    for (int linie = 1; linie <= 8; ++linie) {
        for (int coloana = 1; coloana <= 8; ++coloana) {
            Piesa* piece = b.placa_piese[linie][coloana];
            if (piece == nullptr)
                continue;
            // The check test asked about any piece's square, not only a king's, and about a piece
            // lifted off its cell (as the SAN writer lifts the piece it writes).
            EXPECT_EQ(Rules::isInCheck(b, piece), ReferenceRules::isInCheck(b, piece))
                << "check test on " << describe(*piece);
            b.cell(piece->p) = nullptr;
            EXPECT_EQ(Rules::isInCheck(b, piece), ReferenceRules::isInCheck(b, piece))
                << "check test on lifted " << describe(*piece);
            b.cell(piece->p) = piece;
            const MoveList expected = ReferenceRules::genMoves(*piece, b);
            EXPECT_EQ(piece->genMoves(b), expected) << "move list of " << describe(*piece);
            bool refused = false;
            for (int l = 1; l <= 8; ++l) {
                for (int c = 1; c <= 8; ++c) {
                    const Position to(l, c);
                    if (!offerable(*piece, to, b))
                        continue;
                    const bool exposes = ReferenceRules::possibleCheck(*piece, to, b);
                    EXPECT_EQ(piece->possibleCheck(to, b), exposes)
                        << "filter, " << describe(*piece) << " to " << l << "," << c;
                    refused = refused || (exposes && piece->canMoveTo(to, b));
                }
            }
            const bool kingInCheck = ReferenceRules::isInCheck(b, Rules::getKing(b, piece->Color));
            if (refused && !kingInCheck && piece->kind() != PieceKind::King)
                ++coverage.pinnedPiece;
        }
    }
    EXPECT_TRUE(BoardSnapshot::of(b) == before) << "the board changed";
}

}  // namespace

TEST(MoveRulesMatchReference, BoardsReachedByRandomPlay) {
    std::mt19937 random(20261214);
    Coverage coverage;
    for (int game = 0; game < 30 && !testing::Test::HasFailure(); ++game) {
        Board b;
        b.initBoard();
        for (int ply = 0; ply < 100; ++ply) {
            const int colour = ply % 2 == 0 ? 1 : -1;
            const RandomPlay played = playRandomMoves(b, random, 1, colour);
            if (played.moves == 0)
                break;
            coverage.promotedQueen += played.promotions;
            compareBoard(b, coverage);
        }
    }
    EXPECT_GT(coverage.boards, 2000);
    EXPECT_GT(coverage.kingInCheck, 50);
    EXPECT_GT(coverage.pinnedPiece, 50);
    EXPECT_GT(coverage.promotedQueen, 0);
}

TEST(MoveRulesMatchReference, BoardsOfRandomPieces) {
    std::mt19937 random(7);
    Coverage coverage;
    for (int i = 0; i < 3000 && !testing::Test::HasFailure(); ++i) {
        Board b;
        setUpRandomPieces(b, random);
        compareBoard(b, coverage);
    }
    EXPECT_GT(coverage.kingInCheck, 300);
    EXPECT_GT(coverage.pinnedPiece, 100);
    EXPECT_GT(coverage.noKing, 100);
}
