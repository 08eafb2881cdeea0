/*
 * Builds two tables during static initialisation. The first holds material plus piece-square value
 * for each kind and colour on each square. The second holds, for each such list, the sets of
 * squares worth at least each value. Negamax::evaluate sums the first over the board's pieces,
 * with each piece's own side's sign. evalPos returns only the table value, and pieceEval and
 * materialValue return only the material.
 */
#include "search/Evaluation.h"

#include <algorithm>
#include <optional>

#include "board/Board.h"
#include "board/Piesa.h"
#include "search/Negamax.h"

// Kinds are walked by index and cast back, so kindIndex must map each kind to the index it was
// cast from. For example, a white knight on d4 gets 320 + 20 = 340.
SquareValues::Table SquareValues::makeTable() {
    Table table{};
    for (std::size_t kind = 0; kind < kKindCount; ++kind) {
        for (const int colour : {kWhite, kBlack}) {
            const PieceSquareTable& pieceSquare = tableOf(static_cast<PieceKind>(kind), colour);
            for (int index = 0; index < 64; ++index) {
                const Position square = Position::fromIndex(index);
                table[kind][static_cast<std::size_t>(sideIndex(colour))]
                     [static_cast<std::size_t>(index)] =
                         kKindValues[kind].material +
                         pieceSquare[static_cast<std::size_t>(square.linie - 1)]
                                    [static_cast<std::size_t>(square.coloana - 1)];
            }
        }
    }
    return table;
}

const SquareValues::Table SquareValues::table_ = SquareValues::makeTable();

// atLeast_[s] gets every square worth lowest_ + s or more. With values 270 and 340, the 340 square
// is set in steps 0 to 70. So worthAtLeast(300), which is step 30, holds it but not the 270
// square.
SquareValues::Thresholds::Thresholds(const Squares& values)
    : lowest_(*std::min_element(values.begin(), values.end())) {
    for (std::size_t square = 0; square < values.size(); ++square) {
        const std::size_t above = static_cast<std::size_t>(values[square] - lowest_);
        assert(above < kSpan);
        for (std::size_t step = 0; step <= above; ++step)
            atLeast_[step] |= attacks::bitAt(static_cast<int>(square));
    }
}

SquareValues::ThresholdTable SquareValues::makeThresholds() {
    const auto of = [](PieceKind kind) {
        return std::array<Thresholds, 2>{Thresholds(SquareValues::of(kind, kWhite)),
                                         Thresholds(SquareValues::of(kind, kBlack))};
    };
    // The list is placed by position, so it must follow the order of kindIndex that thresholds()
    // looks up.
    return {of(PieceKind::King),   of(PieceKind::Queen),  of(PieceKind::Rook),
            of(PieceKind::Bishop), of(PieceKind::Knight), of(PieceKind::Pawn)};
}

// This is initialised after table_, which is defined above in this file, so makeThresholds reads a
// filled table through of().
const SquareValues::ThresholdTable SquareValues::thresholds_ = SquareValues::makeThresholds();

int Negamax::evaluate(const Board& b, int colour) {
    int sum = 0;
    b.forEachPiece([&](const Piesa& piece) {
        const int value =
            SquareValues::of(piece.kind(), piece.Color)[SquareValues::indexOf(piece.p)];
        sum += piece.Color == colour ? value : -value;
    });
    return sum;
}

int Negamax::evalPos(char letter, int colour, int linie, int coloana) {
    const std::optional<PieceKind> kind = kindOfLetter(letter);
    if (!kind)
        return 0;
    return tableOf(
        *kind, colour)[static_cast<std::size_t>(linie - 1)][static_cast<std::size_t>(coloana - 1)];
}

int Negamax::pieceEval(const Piesa& piece) {
    return materialOf(piece.kind());
}

int Negamax::materialValue(char letter) {
    const std::optional<PieceKind> kind = kindOfLetter(letter);
    return kind ? materialOf(*kind) : 0;
}
