#pragma once

#include <array>
#include <cstdint>

#include "board/Position.h"

class Board;
class Piesa;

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
        std::array<std::uint64_t, 2> squaresBefore;
    };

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

    // Moves the piece to `to`, a destination from its move list, capturing what stands there.
    // With `mayPromote`, a pawn reaching its last rank becomes a queen until the move is taken
    // back.
    Undo make(Piesa& piece, Position to, bool mayPromote);
    // Takes back the move: the mover returns to its origin, a captured piece comes back, a
    // promoted pawn returns in place of its queen. The board is as before the move.
    void takeBack(const Undo& undo);

private:
    // How the score for White changes when the piece moves to `to`, capturing `captured`.
    [[nodiscard]] int whiteScoreChange(const Piesa& piece, Position to, const Piesa* captured,
                                       bool promotes) const;

    Board& b_;
    // The board's score for White (colour 1); Black's is its negation.
    int whiteScore_;
    // squaresOf(1) and squaresOf(-1).
    std::array<std::uint64_t, 2> squares_{};
};
