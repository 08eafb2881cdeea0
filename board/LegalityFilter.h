#pragma once

#include <array>

#include "board/Attacks.h"
#include "board/Bitboards.h"
#include "board/PieceKind.h"

// The legality filter of one side: which moves leave that side's king unattacked, the test that
// turns the pieces' moves by their geometry into legal ones. It is set up once for the pieces as
// they stand and then asked about every piece of the side. A side has at most one king; a side
// without one has every move allowed.
//
// Its answers are those of a trial move followed by the attack test on the king, got without
// the trial: the king's checkers and the side's pinned pieces are found once, by looking out from
// the king. Then
//   - the king may go to a square that no enemy piece attacks once the king has left its own;
//   - another piece in double check may not move; in single check it must take the checker or
//     step between it and the king;
//   - a pinned piece (the only piece between its king and an enemy rook, bishop or queen sliding
//     along their line) must stay on that line, between the king and the pinner or on the pinner.
class LegalityFilter {
public:
    using Bitboard = attacks::Bitboard;

    // The filter keeps a reference to the bitboards, which must stay as they are while it is
    // asked (moves made and taken back in between do no harm).
    LegalityFilter(const Bitboards& pieces, int colour);

    // Of the squares `candidates` (on the board), those to which the piece of the side on `from`,
    // of the given kind, may move without leaving its king attacked.
    [[nodiscard]] Bitboard allowed(int from, PieceKind kind, Bitboard candidates) const {
        if (kind == PieceKind::King && hasKing_)
            return safeKingSteps(candidates);
        return candidates & checkMask_ & pinLine(from);
    }

    // Whether the side's king is attacked as the pieces stand; false without a king.
    [[nodiscard]] bool inCheck() const { return inCheck_; }

private:
    struct Pin {
        int square;     // of the pinned piece
        Bitboard line;  // the squares it may go to
    };

    [[nodiscard]] Bitboard pinLine(int from) const {
        if ((pinned_ & attacks::bitAt(from)) == 0)
            return ~Bitboard{0};
        for (int i = 0;; ++i) {
            if (pins_[static_cast<std::size_t>(i)].square == from)
                return pins_[static_cast<std::size_t>(i)].line;
        }
    }
    [[nodiscard]] Bitboard safeKingSteps(Bitboard candidates) const;

    const Bitboards& pieces_;
    int colour_;
    bool hasKing_ = false;
    int kingSquare_ = 0;
    bool inCheck_ = false;
    // The squares to which a piece other than the king may move as far as check goes: all of
    // them out of check, those that take or block a single checker in check, none in double
    // check.
    Bitboard checkMask_ = ~Bitboard{0};
    Bitboard pinned_ = 0;
    std::array<Pin, 8> pins_;  // the first as many as pinned_ has squares are set
};
