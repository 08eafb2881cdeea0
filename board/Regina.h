#pragma once

#include <array>

#include "board/Attacks.h"
#include "board/Bitboards.h"
#include "board/MoveList.h"
#include "board/Piesa.h"

// The queen: the rook's and the bishop's geometry together. Its destinations are listed ring by
// ring (distance 1 to 8), each ring in the directions of attacks::kSteps, and the list stops
// after the first ring at whose end it holds more than five squares, so the search never sees
// its farther moves once it has six.
class Regina final : public Piesa {
public:
    Regina(Position p, int color) : Piesa(p, color, PieceKind::Queen) {}

    [[nodiscard]] bool canMoveToRook(Position to, const Board& b) const;
    [[nodiscard]] bool canMoveToBish(Position to, const Board& b) const;

    // The squares it reaches from `from` by its geometry, pieces of `colour` left out (all of
    // them, before the cut-off).
    [[nodiscard]] static attacks::Bitboard reach(int from, int colour, const Bitboards& pieces) {
        return attacks::slides(PieceKind::Queen, from, pieces.occupied()) &
               ~pieces.ofColour(colour);
    }

    // Of its legal destinations, those within the ring at whose end the list first holds more
    // than five squares.
    [[nodiscard]] static attacks::Bitboard withinCutOff(int from, attacks::Bitboard legal) {
        if (attacks::count(legal) <= kRingCutOff)
            return legal;
        for (std::size_t ring = 1;; ++ring) {
            const attacks::Bitboard within = kWithin[attacks::at(from)][ring];
            if (attacks::count(legal & within) > kRingCutOff)
                return legal & within;
        }
    }

    // Appends the squares of `targets` (after the cut-off) in the queen's order.
    static void listInOrder(int from, attacks::Bitboard targets, MoveList& out) {
        const auto& rings = kRings[attacks::at(from)];
        for (std::size_t ring = 0; targets != 0; ++ring) {
            for (const int square : rings[ring]) {
                if (square >= 0 && (targets & attacks::bitAt(square)) != 0) {
                    out.push_back(Position::fromIndex(square));
                    targets &= ~attacks::bitAt(square);
                }
            }
        }
    }

private:
    static constexpr int kRingCutOff = 5;
    // [square][ring - 1][direction]: the square at that distance in each direction of
    // attacks::kSteps, or -1 off the board.
    static constexpr auto kRings = [] {
        std::array<std::array<std::array<int, attacks::kDirectionCount>, 8>, 64> table{};
        for (int from = 0; from < 64; ++from) {
            const Position square = Position::fromIndex(from);
            for (int ring = 1; ring <= 8; ++ring) {
                for (std::size_t d = 0; d < attacks::kDirectionCount; ++d) {
                    const Position to(square.linie + ring * attacks::kSteps[d].linie,
                                      square.coloana + ring * attacks::kSteps[d].coloana);
                    table[attacks::at(from)][attacks::at(ring - 1)][d] =
                        to.chessOK() ? to.index() : -1;
                }
            }
        }
        return table;
    }();
    // [square][ring]: the squares at most `ring` king steps away.
    static constexpr std::array<std::array<attacks::Bitboard, 9>, 64> kWithin = [] {
        std::array<std::array<attacks::Bitboard, 9>, 64> table{};
        for (int from = 0; from < 64; ++from) {
            for (int to = 0; to < 64; ++to) {
                const Position a = Position::fromIndex(from);
                const Position b = Position::fromIndex(to);
                const int dl = a.linie > b.linie ? a.linie - b.linie : b.linie - a.linie;
                const int dc =
                    a.coloana > b.coloana ? a.coloana - b.coloana : b.coloana - a.coloana;
                const int distance = dl > dc ? dl : dc;
                for (int ring = distance; ring <= 8; ++ring)
                    table[attacks::at(from)][attacks::at(ring)] |= attacks::bitAt(to);
            }
        }
        return table;
    }();
};
