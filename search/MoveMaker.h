#pragma once

#include <array>
#include <cstdint>

#include "board/Board.h"
#include "board/PieceSquares.h"
#include "board/Piesa.h"
#include "board/Position.h"
#include "search/PieceValues.h"

// Makes and takes back the search's trial moves on the game's board, and carries along what the
// search would otherwise rescan the grid for: the board's evaluation, always the one
// Negamax::evaluate would give for the board as it stands, and the squares each colour holds.
class MoveMaker {
public:
    // What is needed to take one move back.
    struct Undo {
        Piesa* piece;     // the piece asked to move
        Piesa* mover;     // the piece standing on the destination: a new queen after a promotion
        Position origin;  // the piece's square before the move
        Position destination;
        Piesa* captured;  // the piece that stood on the destination, or nullptr
        bool promoted;
        int whiteScoreBefore;
        PieceSquares squaresBefore;
    };

    class Forecast;

    // Evaluates the board once; from then on the board must change only through this maker (or
    // be restored before it is used again).
    explicit MoveMaker(Board& b);

    // The board's score for `colour`, as Negamax::evaluate gives it.
    [[nodiscard]] int evaluation(int colour) const;
    // The score for `colour` (1 or -1) that the board would have after make(piece, to,
    // mayPromote), worked out without making the move. `to` is a destination from the piece's
    // move list.
    [[nodiscard]] int evaluationAfter(const Piesa& piece, Position to, bool mayPromote,
                                      int colour) const;

    // The squares on which pieces of `colour` stand, one bit each: a1 is bit 0, b1 bit 1, ...,
    // h1 bit 7, a2 bit 8, ..., h8 bit 63, so that taking them lowest first is the order of a
    // scan of the grid. Every piece is White or Black: any other colour holds no square.
    [[nodiscard]] std::uint64_t squaresOf(int colour) const;
    // The squares of every piece, by colour and kind, as the board stands.
    [[nodiscard]] const PieceSquares& pieceSquares() const { return squares_; }

    // Moves the piece to `to`, a destination from its move list, capturing what stands there.
    // With `mayPromote`, a pawn reaching its last rank becomes a queen until the move is taken
    // back.
    Undo make(Piesa& piece, Position to, bool mayPromote);
    // Takes back the move: the mover returns to its origin, a captured piece comes back, a
    // promoted pawn returns in place of its queen. The board is as before the move.
    void takeBack(const Undo& undo);

private:
    Board& b_;
    // The board's score for White (colour 1); Black's is its negation.
    int whiteScore_;
    PieceSquares squares_;
};

// The scores that the moves of one piece would leave, for the piece's own colour, worked out
// once for the piece and then per destination without making the move: at the last ply of the
// search this is all a reply costs. Valid while the board stays as it is.
class MoveMaker::Forecast {
public:
    Forecast(const MoveMaker& maker, const Piesa& piece, bool mayPromote)
        : b_(maker.b_),
          values_(PieceValues::of(piece.kind(), piece.Color)),
          queenValues_(PieceValues::of('Q', piece.Color)),  // used only when promoting
          sign_(piece.Color == 1 ? 1 : -1),
          whiteScoreWithout_(maker.whiteScore_ - sign_ * values_[PieceValues::indexOf(piece.p)]),
          promotionLinie_(promotionLinie(piece, mayPromote)) {}

    // The score for the piece's colour after it moves to `to`, a destination from its list.
    [[nodiscard]] int scoreAfter(Position to) const { return sign_ * whiteScoreAfter(to); }

    // The same for White.
    [[nodiscard]] int whiteScoreAfter(Position to) const {
        const std::size_t square = PieceValues::indexOf(to);
        const auto& values = to.linie == promotionLinie_ ? queenValues_ : values_;
        int whiteScore = whiteScoreWithout_ + sign_ * values[square];
        if (const Piesa* captured = b_.placa_piese[to.linie][to.coloana]) {
            const int capturedSign = captured->Color == 1 ? 1 : -1;
            whiteScore -= capturedSign * PieceValues::of(captured->kind(), captured->Color)[square];
        }
        return whiteScore;
    }

private:
    // The rank on which the piece becomes a queen, or 0 (no rank) when it does not.
    static int promotionLinie(const Piesa& piece, bool mayPromote) {
        if (!mayPromote || piece.kind() != 'p')
            return 0;
        return piece.Color == 1 ? 8 : piece.Color == -1 ? 1 : 0;
    }

    const Board& b_;
    const PieceValues::Squares& values_;
    const PieceValues::Squares& queenValues_;
    int sign_;               // +1 when the piece counts for White, -1 when against
    int whiteScoreWithout_;  // the score for White with the piece off the board
    int promotionLinie_;
};
