#pragma once

#include <array>
#include <cassert>
#include <cstddef>

#include "board/Attacks.h"
#include "board/Colour.h"
#include "board/PieceKind.h"
#include "board/Position.h"
#include "search/Evaluators.h"

// The static evaluation: every piece on the board is worth its material value plus the value of
// its kind's piece-square table on its square, counted for its own side and against the other.
// The engine asks it through Negamax::evaluate, evalPos, pieceEval and materialValue, defined in
// Evaluation.cpp; this header holds the values they read.

// What the evaluation knows of a kind: its material value and its piece-square tables.
struct KindValues {
    int material;
    const PieceSquareTable* white;
    const PieceSquareTable* black;  // White's with the ranks reversed; the queen's serves both
};

// By kind, in the order of PieceKind.
inline constexpr std::array<KindValues, kKindCount> kKindValues = [] {
    std::array<KindValues, kKindCount> values{};
    values[kindIndex(PieceKind::Pawn)] = {100, &Evaluators::pawnW, &Evaluators::pawnB};
    values[kindIndex(PieceKind::Knight)] = {320, &Evaluators::knightW, &Evaluators::knightB};
    values[kindIndex(PieceKind::Bishop)] = {325, &Evaluators::bishopW, &Evaluators::bishopB};
    values[kindIndex(PieceKind::Rook)] = {500, &Evaluators::rookW, &Evaluators::rookB};
    values[kindIndex(PieceKind::Queen)] = {975, &Evaluators::queen, &Evaluators::queen};
    values[kindIndex(PieceKind::King)] = {20000, &Evaluators::kingW, &Evaluators::kingB};
    return values;
}();

[[nodiscard]] constexpr int materialOf(PieceKind kind) {
    return kKindValues[kindIndex(kind)].material;
}

// The piece-square table of a kind for a colour.
[[nodiscard]] constexpr const PieceSquareTable& tableOf(PieceKind kind, int colour) {
    const KindValues& values = kKindValues[kindIndex(kind)];
    return colour == kWhite ? *values.white : *values.black;
}

// What a piece of each kind and colour adds to the evaluation on each square, material plus
// table value, looked up rather than worked out afresh for every move of the search.
class SquareValues {
public:
    // One value per square, by Position::index().
    using Squares = std::array<int, 64>;

    SquareValues() = delete;

    [[nodiscard]] static const Squares& of(PieceKind kind, int colour) {
        return table_[kindIndex(kind)][static_cast<std::size_t>(sideIndex(colour))];
    }

    [[nodiscard]] static std::size_t indexOf(Position square) {
        return static_cast<std::size_t>(square.index());
    }

    // The squares on which a piece of each kind and colour adds at least a given value.
    class Thresholds {
    public:
        explicit Thresholds(const Squares& values);
        [[nodiscard]] attacks::Bitboard worthAtLeast(long long value) const {
            if (value <= lowest_)
                return ~attacks::Bitboard{0};
            const long long step = value - lowest_;
            return step < static_cast<long long>(kSpan) ? atLeast_[static_cast<std::size_t>(step)]
                                                        : 0;
        }

    private:
        // Wider than any piece-square table's range of values.
        static constexpr std::size_t kSpan = 256;
        int lowest_ = 0;
        std::array<attacks::Bitboard, kSpan> atLeast_{};  // [v - lowest_]: value >= v
    };
    [[nodiscard]] static const Thresholds& thresholds(PieceKind kind, int colour) {
        return thresholds_[kindIndex(kind)][static_cast<std::size_t>(sideIndex(colour))];
    }

private:
    using Table = std::array<std::array<Squares, 2>, kKindCount>;
    static Table makeTable();
    static const Table table_;
    using ThresholdTable = std::array<std::array<Thresholds, 2>, kKindCount>;
    static ThresholdTable makeThresholds();
    static const ThresholdTable thresholds_;
};
