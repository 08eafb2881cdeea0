#pragma once

#include <array>

#include "board/PieceSquares.h"
#include "board/Position.h"

class Board;
class Piesa;

// The legality filter of one side: whether a move would leave that side's king attacked. It is
// set up once for a board and then asked about every candidate of every piece of the side, as
// long as the board stays as it was (moves made and taken back in between do no harm).
//
// Its answers are those of the plain filter, which makes each candidate move, scans the grid
// for the king and asks every enemy piece whether it reaches it. Most candidates need none of
// that: with the king not in check, moving another piece can only open a line from the king
// through the square that piece leaves. So:
//   - the side has no king: no move exposes it;
//   - the king is in check, the king itself moves, or the side has several kings (on a board
//     set up by hand): the trial move is made and the king's square tested (by looking outward
//     from it, see Rules::isInCheck);
//   - otherwise a piece that shields the king from an enemy rook, bishop or queen must stay on
//     that line, between the king and the enemy piece or on the enemy piece; any other piece
//     may go anywhere. The king's lines are looked along once, when the filter is set up.
// Given the squares of the pieces (PieceSquares) as well, the look from the king and the test of
// a move that needs it take a few look-ups in place of walks along the grid and trial moves.
class LegalityFilter {
public:
    // Finds the side's king by a scan of the grid.
    LegalityFilter(const Board& b, int colour);
    // For a side that has no king but `onlyKing` (nullptr: none), on the grid or captured: the
    // search knows its kings from the start, since no move makes a king.
    LegalityFilter(const Board& b, int colour, const Piesa* onlyKing);
    // The same, with the squares of the pieces as they stand on the grid now; the filter keeps a
    // reference to them and needs them unchanged while it is asked.
    LegalityFilter(const Board& b, int colour, const Piesa* onlyKing, const PieceSquares& squares);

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
        enum class Test { None, StayOnPinLine, TrialMove, LookUpSquares };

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
    // The same answers from squares_.
    void lookUpFromKing(const Board& b);
    // Whether moving the mover to `to` leaves the king attacked, told from squares_ alone.
    [[nodiscard]] bool kingAttackedAfter(const Piesa& mover, Position to) const;
    // The king the trial move of `mover` leaves for the test: the one a scan of the grid would
    // find then.
    [[nodiscard]] const Piesa* kingAfterMoving(const Piesa& mover, const Board& b) const;
    [[nodiscard]] bool kingAttackedAfterTrial(Piesa& mover, Position to, Board& b) const;

    int colour_;
    // The squares of the pieces when given (and of two colours only), else nullptr.
    const PieceSquares* squares_ = nullptr;
    // The side's king that a scan of the grid finds first; nullptr when it has none.
    const Piesa* king_ = nullptr;
    // Whether the side has more than one king on the grid (only on boards set up by hand).
    bool severalKings_ = false;
    bool inCheck_ = false;
    std::array<Pin, 8> pins_{};
    int pinCount_ = 0;
};
