#pragma once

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
// Negamax::evaluate would give for the board as it stands (updated incrementally), and the
// bitboards of the pieces.
class MoveMaker {
public:
    // What is needed to take one move back.
    struct Undo {
        Piesa* piece;     // the piece asked to move
        Piesa* mover;     // the piece standing on the destination: a new queen after a promotion
        Position origin;  // the piece's square before the move
        Position destination;
        Piesa* captured;  // the piece that stood on the destination, or nullptr
        int whiteScoreBefore;
        Bitboards bitboardsBefore;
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

    // The bitboards of the pieces, by colour and kind, as the board stands.
    [[nodiscard]] const Bitboards& bitboards() const { return bitboards_; }

    // Moves the piece to `to`, a destination from its move list, capturing what stands there.
    // A pawn reaching its last rank becomes a queen until the move is taken back.
    Undo make(Piesa& piece, Position to);
    // Takes back the move: the mover returns to its origin, a captured piece comes back, a
    // promoted pawn returns in place of its queen. The board is as before the move.
    void takeBack(const Undo& undo);

private:
    Board& b_;
    // The board's score for White (colour 1); Black's is its negation.
    int whiteScore_;
    Bitboards bitboards_;
};

// The scores that the moves of one piece would leave, for the piece's own colour, worked out
// once for the piece and then per destination without making the move: at the last ply of the
// search this is all a reply costs. Valid while the board stays as it is.
class MoveMaker::Forecast {
public:
    Forecast(const MoveMaker& maker, const Piesa& piece)
        : b_(maker.b_),
          values_(SquareValues::of(piece.kind(), piece.Color)),
          queenValues_(
              SquareValues::of(PieceKind::Queen, piece.Color)),  // used only when promoting
          sign_(piece.Color == kWhite ? 1 : -1),
          whiteScoreWithout_(maker.whiteScore_ - sign_ * values_[SquareValues::indexOf(piece.p)]),
          promotionLinie_(piece.kind() == PieceKind::Pawn ? promotionRank(piece.Color) : 0) {}

    // Whether the piece becomes a queen on `to`.
    [[nodiscard]] bool promotesOn(Position to) const { return to.linie == promotionLinie_; }

    // The score for the piece's colour after it moves to `to`, a destination from its list.
    [[nodiscard]] int scoreAfter(Position to) const { return sign_ * whiteScoreAfter(to); }

    // The same for White.
    [[nodiscard]] int whiteScoreAfter(Position to) const {
        const std::size_t square = SquareValues::indexOf(to);
        const auto& values = promotesOn(to) ? queenValues_ : values_;
        int whiteScore = whiteScoreWithout_ + sign_ * values[square];
        if (const Piesa* captured = b_.placa_piese[to.linie][to.coloana]) {
            const int capturedSign = captured->Color == kWhite ? 1 : -1;
            whiteScore -=
                capturedSign * SquareValues::of(captured->kind(), captured->Color)[square];
        }
        return whiteScore;
    }

private:
    const Board& b_;
    const SquareValues::Squares& values_;
    const SquareValues::Squares& queenValues_;
    int sign_;               // +1 when the piece counts for White, -1 when against
    int whiteScoreWithout_;  // the score for White with the piece off the board
    int promotionLinie_;     // the rank on which the piece becomes a queen; 0 (none) if it does not
};
