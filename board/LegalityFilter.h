#pragma once

#include <array>

#include "board/Bitboards.h"
#include "board/Position.h"

class Board;
class Piesa;

// The legality filter of one side: whether a move would leave that side's king attacked, the
// test that turns the pieces' pseudo-legal moves into legal ones. It is set up once for a board
// and then asked about every candidate of every piece of the side, as long as the board stays as
// it was (moves made and taken back in between do no harm). A side has at most one king.
//
// Its answers are those of the plain filter, which makes each candidate move, scans the grid
// for the king and asks every enemy piece whether it reaches it. Most candidates need none of
// that: with the king not in check, moving another piece can only open a line from the king
// through the square that piece leaves. So:
//   - the side has no king: no move exposes it;
//   - the king is in check, or the king itself moves: the king's square after the move is tested
//     for attack (Attacks.h), on the grid after a trial move, or on the bitboards when given;
//   - otherwise a piece that shields the king from an enemy rook, bishop or queen (a pinned
//     piece) must stay on that line, between the king and the enemy piece or on the enemy piece;
//     any other piece may go anywhere. The king's lines are looked along once, when the filter
//     is set up.
class LegalityFilter {
public:
    // Finds the side's king on the grid (Rules::getKing).
    LegalityFilter(const Board& b, int colour);
    // For the search, which knows the side's king from the start (nullptr: none; a captured king
    // counts as none), with the bitboards of the pieces as they stand on the grid now; the
    // filter keeps a reference to them and needs them unchanged while it is asked.
    LegalityFilter(const Board& b, int colour, const Piesa* king, const Bitboards& pieces);

    // The filter narrowed to one piece of the side, worked out once for all its candidates.
    class ForPiece {
    public:
        // Whether the piece may go to `to`, a square on the board that is empty or held by the
        // other colour: false when the move would leave its king attacked.
        [[nodiscard]] bool allows(Position to, Board& b) const {
            return test_ == Test::None || allowsAfterTest(to, b);
        }

    private:
        [[nodiscard]] bool allowsAfterTest(Position to, Board& b) const;

        friend class LegalityFilter;
        enum class Test { None, StayOnPinLine, TrialMove, LookUpBitboards };

        ForPiece(Piesa& mover, const LegalityFilter& filter, Test test)
            : mover_(mover), filter_(filter), test_(test) {}

        Piesa& mover_;
        const LegalityFilter& filter_;
        Test test_;
        // For StayOnPinLine: the step from the king towards the pinning piece, and how many
        // steps away that piece stands.
        int pinStepLinie_ = 0;
        int pinStepColoana_ = 0;
        int pinDistance_ = 0;
    };

    [[nodiscard]] ForPiece forPiece(Piesa& mover) const;

    // The plain filter for a single move of the piece (any square of the grid): the trial move
    // and the test of the king found after it.
    [[nodiscard]] static bool exposesKingByTrial(Piesa& mover, Position to, Board& b);

private:
    // A piece of the side that is the first on a line out from the king, with an enemy piece
    // sliding along that line behind it.
    struct Pin {
        const Piesa* piece;
        int stepLinie;
        int stepColoana;
        int pinnerDistance;  // steps from the king to the enemy piece
    };

    // Looks along the lines and the knight jumps out from the king once, for check and pins.
    void lookOutFromKing(const Board& b);
    // The same answers from the bitboards.
    void lookUpFromKing(const Board& b);
    // Whether moving the mover to `to` leaves the king attacked, told from the bitboards alone.
    [[nodiscard]] bool kingAttackedAfter(const Piesa& mover, Position to) const;
    // The same, told from a trial move on the grid.
    [[nodiscard]] bool kingAttackedAfterTrial(Piesa& mover, Position to, Board& b) const;

    int colour_;
    // The bitboards of the pieces when given, else nullptr.
    const Bitboards* bitboards_ = nullptr;
    // The side's king on the grid; nullptr when it has none.
    const Piesa* king_ = nullptr;
    bool inCheck_ = false;
    std::array<Pin, 8> pins_{};
    int pinCount_ = 0;
};
