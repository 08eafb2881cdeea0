#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <cstddef>

#include "board/Bitboards.h"
#include "board/Board.h"
#include "board/Colour.h"
#include "board/Piesa.h"
#include "board/Position.h"
#include "search/Evaluation.h"

// Makes and takes back the search's trial moves on the game's board, and carries along what the
// search would otherwise rescan the grid for: the board's evaluation, always the one
// Negamax::evaluate would give for the board as it stands (updated incrementally), what each
// square's piece adds to it, and the bitboards of the pieces.
class MoveMaker {
public:
    // What is needed to take one move back.
    struct Undo {
        Piesa* piece;     // the piece asked to move
        Piesa* mover;     // the piece standing on the destination: a queen after a promotion
        Position origin;  // the piece's square before the move
        Position destination;
        Piesa* captured;  // the piece that stood on the destination, or nullptr
        int whiteScoreBefore;
        int originValue;       // what the piece added to White's score on its origin
        int destinationValue;  // what the captured piece added, or 0
    };

    class Forecast;

    // Evaluates the board once; from then on the board must change only through this maker (or
    // be restored before it is used again).
    explicit MoveMaker(Board& b);

    // The board's score for `colour` (1 or -1), as Negamax::evaluate gives it.
    [[nodiscard]] int evaluation(int colour) const {
        assert(isColour(colour));
        return colour == kWhite ? whiteScore_ : -whiteScore_;
    }
    // The score for `colour` (1 or -1) that the board would have after make(piece, to), worked
    // out without making the move. `to` is a destination from the piece's move list.
    [[nodiscard]] int evaluationAfter(const Piesa& piece, Position to, int colour) const;

    // The kind of the piece on the square (Position::index()); only for a square that holds one.
    [[nodiscard]] PieceKind kindOn(int square) const {
        return kinds_[static_cast<std::size_t>(square)];
    }

    // The bitboards of the pieces, by colour and kind, as the board stands.
    [[nodiscard]] const Bitboards& bitboards() const { return bitboards_; }

    // Moves the piece to `to`, a destination from its move list, capturing what stands there.
    // A pawn reaching its last rank becomes a queen until the move is taken back.
    Undo make(Piesa& piece, Position to);
    // Takes back the move: the mover leaves the destination, a promoted pawn comes back in
    // place of its queen, the piece returns to its origin and a captured piece comes back. The
    // board is as before the move.
    void takeBack(const Undo& undo);

private:
    // What a piece of the kind and colour adds to White's score on the square (negative for
    // Black).
    [[nodiscard]] static int whiteValue(PieceKind kind, int colour, int square) {
        const int value = SquareValues::of(kind, colour)[static_cast<std::size_t>(square)];
        return colour == kWhite ? value : -value;
    }

    Board& b_;
    // The board's score for White (colour 1); Black's is its negation.
    int whiteScore_;
    // By Position::index(): what the piece on the square adds to White's score; 0 when empty.
    std::array<int, 64> whiteValues_{};
    // By Position::index(): the kind of the piece on the square; meaningless when it is empty.
    std::array<PieceKind, 64> kinds_{};
    Bitboards bitboards_;
};

// The scores that the moves of one piece would leave, for the piece's own colour, worked out
// once for the piece and then per destination without making the move: at the last ply of the
// search this is all a reply costs. Valid while the board stays as it is.
class MoveMaker::Forecast {
public:
    // For the piece of the kind and colour on the square (Position::index()).
    Forecast(const MoveMaker& maker, PieceKind kind, int colour, int square)
        : whiteValues_(maker.whiteValues_),
          values_(SquareValues::of(kind, colour)),
          thresholds_(SquareValues::thresholds(kind, colour)),
          promotedValues_(SquareValues::of(Board::kPromotion, colour)),
          promotionSquares_(Board::promotionSquares(kind, colour)),
          sign_(colour == kWhite ? 1 : -1),
          scoreWithout_(sign_ * maker.whiteScore_ - values_[static_cast<std::size_t>(square)]) {}
    Forecast(const MoveMaker& maker, const Piesa& piece)
        : Forecast(maker, piece.kind(), piece.Color, piece.p.index()) {}

    // The score for the piece's colour after it moves to the square (Position::index()), a
    // destination from its list.
    [[nodiscard]] int scoreAt(int square) const {
        const std::size_t at = static_cast<std::size_t>(square);
        const auto& values =
            (promotionSquares_ & attacks::bitAt(square)) != 0 ? promotedValues_ : values_;
        // A captured piece of the other colour adds -sign_ times its value to the score.
        return scoreWithout_ + values[at] - sign_ * whiteValues_[at];
    }
    [[nodiscard]] int scoreAfter(Position to) const { return scoreAt(to.index()); }

    // Whether the move to any of the squares (destinations from its list) leaves a score of
    // at least `floor`. The quiet moves are answered from the squares on which the piece is
    // worth enough, without a look at each.
    [[nodiscard]] bool anyAtLeast(attacks::Bitboard squares, attacks::Bitboard occupied,
                                  int floor) const {
        const attacks::Bitboard special = squares & (occupied | promotionSquares_);
        for (attacks::Bitboard s = special; s != 0; s &= s - 1) {
            if (scoreAt(std::countr_zero(s)) >= floor)
                return true;
        }
        const long long needed = static_cast<long long>(floor) - scoreWithout_;
        return (squares & ~special & thresholds_.worthAtLeast(needed)) != 0;
    }

private:
    const std::array<int, 64>& whiteValues_;
    const SquareValues::Squares& values_;
    const SquareValues::Thresholds& thresholds_;
    const SquareValues::Squares& promotedValues_;  // read only on promotion squares
    attacks::Bitboard promotionSquares_;
    int sign_;          // +1 when the piece counts for White, -1 when against
    int scoreWithout_;  // the score for the piece's colour with the piece off the board
};
