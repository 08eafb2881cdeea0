#pragma once

#include <array>
#include <cassert>

#include "board/Attacks.h"
#include "board/Colour.h"
#include "board/PieceKind.h"
#include "board/Piesa.h"
#include "board/Position.h"

class Board;

// Where the pieces stand, as bitboards (one bit per square, bit Position::index(), so that
// taking them lowest first is the order of a scan of the grid), by colour and by kind. It is a
// copy of the grid kept by whoever changes the grid (the search), not part of the board:
// anything that writes the grid directly leaves it behind. The attack tests on bitboards are in
// Attacks.h.
class Bitboards {
public:
    using Bitboard = attacks::Bitboard;

    // Reads the grid.
    explicit Bitboards(const Board& b);

    [[nodiscard]] Bitboard ofColour(int colour) const { return colours_[sideOf(colour)]; }
    [[nodiscard]] Bitboard ofKind(int colour, PieceKind kind) const {
        return kinds_[sideOf(colour)][kindIndex(kind)];
    }
    [[nodiscard]] Bitboard occupied() const { return colours_[0] | colours_[1]; }

    // The piece leaves the square, or comes to it; or goes from one square to another.
    void lift(const Piesa& piece, Position square) { toggle(piece, attacks::bitOf(square)); }
    void put(const Piesa& piece, Position square) { toggle(piece, attacks::bitOf(square)); }
    void carry(const Piesa& piece, Position from, Position to) {
        toggle(piece, attacks::bitOf(from) | attacks::bitOf(to));
    }

private:
    [[nodiscard]] static std::size_t sideOf(int colour) {
        return static_cast<std::size_t>(sideIndex(colour));
    }
    void toggle(const Piesa& piece, Bitboard squares) {
        colours_[sideOf(piece.Color)] ^= squares;
        kinds_[sideOf(piece.Color)][kindIndex(piece.kind())] ^= squares;
    }

    std::array<Bitboard, 2> colours_{};
    std::array<std::array<Bitboard, kKindCount>, 2> kinds_{};
};
