#pragma once

#include <array>
#include <cstdint>

#include "board/Position.h"

class Board;
class Piesa;

// The squares the pieces stand on, one bit per square (a1 bit 0, b1 bit 1, ..., h1 bit 7, a2
// bit 8, ..., h8 bit 63, so that taking them lowest first is the order of a scan of the grid),
// by colour and by kind. It is a copy of the grid kept by whoever changes the grid (the
// search), not part of the board: anything that writes the grid directly leaves it behind.
//
// With it the questions of the check test, which walk the grid outward from a square, become a
// few look-ups: which knights, pawns and kings stand where they reach the square, and which
// sliding pieces see it along an empty line.
class PieceSquares {
public:
    using Squares = std::uint64_t;

    // Reads the grid.
    explicit PieceSquares(const Board& b);

    [[nodiscard]] static Squares bitOf(Position square) { return Squares{1} << square.index(); }
    [[nodiscard]] static Position squareOf(int index) { return Position::fromIndex(index); }

    // Whether every piece on the grid is White or Black (1 or -1): only then does the copy tell
    // the sides apart as the rules do. On a board set up by hand with another colour it files
    // that piece with Black's.
    [[nodiscard]] bool twoColours() const { return twoColours_; }

    // The squares of the pieces of a colour: White's for 1, Black's for any other.
    [[nodiscard]] Squares ofColour(int colour) const { return colours_[sideOf(colour)]; }
    [[nodiscard]] Squares occupied() const { return colours_[0] | colours_[1]; }

    // The piece leaves the square, or comes to it.
    void lift(const Piesa& piece, Position square) { toggle(piece, square); }
    void put(const Piesa& piece, Position square) { toggle(piece, square); }

    // Whether a piece of `attacker` colour, other than one on a square of `ignored`, can move
    // to `target` by the rule of its kind, where `target` holds a piece of the other colour
    // and the squares of `occupied` hold pieces. Needs twoColours().
    [[nodiscard]] bool attacked(Position target, int attacker, Squares occupied,
                                Squares ignored = 0) const;

    // The sliding pieces of `attacker` colour that could reach `target` along their lines if
    // nothing stood between (rooks and queens on its rank and file, bishops and queens on its
    // diagonals).
    [[nodiscard]] Squares slidersAimingAt(Position target, int attacker) const;
    // The squares strictly between two squares of one line; none when they share no line.
    [[nodiscard]] static Squares between(Position from, Position to);

private:
    static constexpr int kKinds = 6;  // 'K', 'Q', 'R', 'B', 'N', 'p'

    [[nodiscard]] static int sideOf(int colour) { return colour == 1 ? 0 : 1; }
    [[nodiscard]] static int kindSlot(char kind);
    [[nodiscard]] Squares ofKind(int colour, char kind) const {
        return kinds_[sideOf(colour)][kindSlot(kind)];
    }
    void toggle(const Piesa& piece, Position square);

    std::array<Squares, 2> colours_{};
    std::array<std::array<Squares, kKinds>, 2> kinds_{};
    bool twoColours_ = true;
};
