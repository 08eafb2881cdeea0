/*
 * Pins down Negamax's static evaluation with worked boards scored for each colour, checks that it
 * changes sign between the colours and survives mirroring the board with colours exchanged, and
 * checks the Evaluators tables for symmetry. Separate tests fix single table entries through
 * evalPos and the material values through materialValue and pieceEval, including the letters that
 * are worth nothing. Boards come from piece lists or from coordinate moves played on the initial
 * position.
 */
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <string_view>

#include "board/Board.h"
#include "board/Piesa.h"
#include "search/Evaluators.h"
#include "search/Negamax.h"
#include "tests/support/BenchmarkSuite.h"
#include "tests/support/BoardFixture.h"
#include "tests/support/SquareText.h"

namespace {

// A board from a piece list, or the initial position (empty list) with coordinate moves played.
void setUp(Board& b, std::string_view pieces, std::string_view moves) {
    // An empty piece list means the initial position with `moves` played; a non-empty list ignores
    // `moves` entirely.
    if (pieces.empty()) {
        b.initBoard();
        playCoordinateMoves(b, moves);
    } else {
        setUpPieces(b, pieces);
    }
}

// One board and the exact score Negamax::evaluate must give it for `colour` (1 for White, -1 for
// Black).
struct EvaluationCase {
    std::string_view name;
    std::string_view pieces;  // empty: the initial position
    std::string_view moves;
    int colour;
    int expected;
};

// Names the case in test listings.
void PrintTo(const EvaluationCase& c, std::ostream* os) {
    *os << c.name;
}

class EvaluationExamples : public testing::TestWithParam<EvaluationCase> {};

TEST_P(EvaluationExamples, ScoresTheBoardForTheColour) {
    const EvaluationCase& c = GetParam();
    Board b;
    setUp(b, c.pieces, c.moves);
    EXPECT_EQ(Negamax::evaluate(b, c.colour), c.expected);
}

// With the two kings on e1 and e8 cancelling (KingsAlone is 0), QueenForWhite's 970 is 5 under the
// queen's material value of 975, and E4ForBlack is the negation of E4ForWhite on the same board.
INSTANTIATE_TEST_SUITE_P(
    Examples, EvaluationExamples,
    testing::Values(
        EvaluationCase{"InitialForWhite", "", "", 1, 0},
        EvaluationCase{"InitialForBlack", "", "", -1, 0},
        EvaluationCase{"E4ForWhite", "", "e2e4", 1, 40},
        EvaluationCase{"E4ForBlack", "", "e2e4", -1, -40},
        EvaluationCase{"E4E5", "", "e2e4 e7e5", 1, 0}, EvaluationCase{"Nf3", "", "g1f3", 1, 50},
        EvaluationCase{"KingsAlone", "w Ke1 b Ke8", "", 1, 0},
        EvaluationCase{"KingOnG1", "w Kg1 b Ke8", "", 1, 30},
        EvaluationCase{"BlackKingOnG8", "w Ke1 b Kg8", "", -1, 30},
        EvaluationCase{"QueenForWhite", "w Ke1 Qd1 b Ke8", "", 1, 970},
        EvaluationCase{"QueenForBlack", "w Ke1 Qd1 b Ke8", "", -1, -970},
        // A pawn that stays a pawn on its last rank has no table value, one rank short 50.
        EvaluationCase{"WhitePawnOnLastRank", "w Ke1 Pa8 b Ke8", "", 1, 100},
        EvaluationCase{"WhitePawnOnSeventh", "w Ke1 Pa7 b Ke8", "", 1, 150},
        EvaluationCase{"BlackPawnOnLastRank", "w Ke1 b Ke8 Ph1", "", -1, 100},
        EvaluationCase{"BlackPawnOnSecond", "w Ke1 b Ke8 Ph2", "", -1, 150},
        // The table follows the piece's own colour, not the colour scored for.
        EvaluationCase{"BlackPawnOnD7", "w Ke1 b Ke8 Pd7", "", 1, -80},
        EvaluationCase{"WhiteKnightOnB1", "w Ke1 Nb1 b Ke8", "", -1, -280}),
    [](const testing::TestParamInfo<EvaluationCase>& info) {
        // The case's own name becomes the test name, so every name in the list must be unique.
        return std::string(info.param.name);
    });

// The piece list of the board seen from the other side: ranks reversed, colours exchanged.
std::string mirroredPieces(const Board& b) {
    std::string white = "w";
    std::string black = "b";
    // Each piece goes into the opposite colour's list, so a white pawn on e2 becomes a black pawn
    // on e7.
    b.forEachPiece([&](const Piesa& piece) {
        const char letter = letterOf(piece.kind());
        std::string word = " ";
        // letterOf writes a pawn as 'p', while the piece list expects 'P'.
        word += letter == 'p' ? 'P' : letter;
        // Rank r becomes 9 - r, so rank 1 maps to rank 8; the file is kept.
        word += squareName(Position(9 - piece.p.linie, piece.p.coloana));
        (piece.Color == 1 ? black : white) += word;
    });
    // Gives the "w ... b ..." form that setUpPieces reads.
    return white + " " + black;
}

// The mirrored board scored for Black must equal the original scored for White, and on the
// original the two colours must score as negations of each other.
TEST(Evaluation, IsAntisymmetricAndMirrorInvariantOnTheBenchmarkPositions) {
    for (const BenchmarkPosition& position : benchmarkSuite()) {
        SCOPED_TRACE(std::string(position.name));
        Board b;
        b.initBoard();
        playCoordinateMoves(b, position.moves);
        Board mirror;
        setUpPieces(mirror, mirroredPieces(b));
        const int forWhite = Negamax::evaluate(b, 1);
        EXPECT_EQ(Negamax::evaluate(b, -1), -forWhite);
        EXPECT_EQ(Negamax::evaluate(mirror, -1), forWhite);
    }
}

using Table = Evaluators::Table;

// Pairs a table with a printable name, so a failing entry names its table.
struct NamedTable {
    std::string_view name;
    const Table* table;
};

// The queen has one table shared by both colours, so there are 11 tables rather than 12.
constexpr std::array<NamedTable, 11> kAllTables{{
    {"pawnW", &Evaluators::pawnW},
    {"pawnB", &Evaluators::pawnB},
    {"knightW", &Evaluators::knightW},
    {"knightB", &Evaluators::knightB},
    {"bishopW", &Evaluators::bishopW},
    {"bishopB", &Evaluators::bishopB},
    {"rookW", &Evaluators::rookW},
    {"rookB", &Evaluators::rookB},
    {"queen", &Evaluators::queen},
    {"kingW", &Evaluators::kingW},
    {"kingB", &Evaluators::kingB},
}};

// Column c must equal column 7 - c, so the a-file matches the h-file and the d-file matches the
// e-file.
TEST(Evaluators, EveryTableIsSymmetricBetweenTheWings) {
    for (const NamedTable& named : kAllTables) {
        for (int row = 0; row < 8; ++row) {
            for (int column = 0; column < 8; ++column) {
                EXPECT_EQ((*named.table)[row][column], (*named.table)[row][7 - column])
                    << named.name << " row " << row << " column " << column;
            }
        }
    }
}

// Because both colours read the one queen table, it must also read the same when its rows are
// flipped, and evalPos must give 'Q' the same value for either colour.
TEST(Evaluators, QueenTableIsSymmetricBetweenTheSides) {
    for (int row = 0; row < 8; ++row) {
        for (int column = 0; column < 8; ++column) {
            EXPECT_EQ(Evaluators::queen[row][column], Evaluators::queen[7 - row][column]);
            EXPECT_EQ(Negamax::evalPos('Q', 1, row + 1, column + 1),
                      Negamax::evalPos('Q', -1, row + 1, column + 1));
        }
    }
}

// Identical coordinates give different values per colour; for example, 'p' on rank 2, file 4 gives
// 50 for Black and -20 for White.
TEST(EvalPos, EachColourReadsItsOwnTables) {
    EXPECT_EQ(Negamax::evalPos('p', -1, 2, 4), 50);
    EXPECT_EQ(Negamax::evalPos('K', -1, 8, 2), 30);
    EXPECT_EQ(Negamax::evalPos('R', -1, 2, 2), 10);
    EXPECT_EQ(Negamax::evalPos('p', 1, 2, 4), -20);
    EXPECT_EQ(Negamax::evalPos('K', 1, 8, 2), -40);
    EXPECT_EQ(Negamax::evalPos('R', 1, 2, 2), 0);
    EXPECT_EQ(Negamax::evalPos('N', 1, 1, 2), -40);
    EXPECT_EQ(Negamax::evalPos('B', -1, 7, 2), 5);
}

// evalPos recognises a pawn only by the lowercase 'p' and the other pieces only by uppercase
// letters, so these letters score 0 on all 64 squares for both colours.
TEST(EvalPos, OtherLettersAreWorthNothing) {
    for (const char letter : {'P', 'X', 'n', 'b', 'r', 'q', 'k', ' ', '\0'}) {
        for (const int colour : {1, -1}) {
            for (int linie = 1; linie <= 8; ++linie) {
                for (int coloana = 1; coloana <= 8; ++coloana) {
                    EXPECT_EQ(Negamax::evalPos(letter, colour, linie, coloana), 0) << letter;
                }
            }
        }
    }
}

// pieceEval takes its value from the kind of an actual piece on the board; the king is worth
// 20000.
TEST(PieceEval, MaterialValueOfThePiecesKind) {
    Board b;
    setUpPieces(b, "w Ke1 Qd1 Ra1 Bc1 Nb1 Pa2");
    const std::array<std::pair<std::string_view, int>, 6> values{{
        {"e1", 20000},
        {"d1", 975},
        {"a1", 500},
        {"c1", 325},
        {"b1", 320},
        {"a2", 100},
    }};
    // Each square named here is occupied in the list above, so getPieceOnPosition never returns
    // null.
    for (const auto& [square, value] : values) {
        EXPECT_EQ(Negamax::pieceEval(*b.getPieceOnPosition(sq(square))), value) << square;
    }
}

// materialValue uses the same letter convention as evalPos: 'p' is a pawn, while 'P', 'n' and 'q'
// name nothing.
TEST(MaterialValue, LettersOfNoKindAreWorthNothing) {
    for (const char letter : {'P', 'n', 'q', 'X'})
        EXPECT_EQ(Negamax::materialValue(letter), 0) << letter;
    EXPECT_EQ(Negamax::materialValue('Q'), 975);
    EXPECT_EQ(Negamax::materialValue('p'), 100);
}

}  // namespace
