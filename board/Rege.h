#pragma once

#include <array>

#include "board/Attacks.h"
#include "board/Bitboards.h"
#include "board/MoveList.h"
#include "board/Piesa.h"

// The king: one step in any direction. Castling is no destination of its generator; the move
// reader carries it out through smallCastling and bigCastling. Its destinations are listed with
// the rank step taken from 0, -1, +1 in the outer place and the file step likewise in the inner.
class Rege final : public Piesa {
public:
    Rege(Position p, int color) : Piesa(p, color, PieceKind::King) {}

    static constexpr std::array<attacks::Direction, 8> kStepOrder{
        attacks::Left,      attacks::Right, attacks::Down,   attacks::DownLeft,
        attacks::DownRight, attacks::Up,    attacks::UpLeft, attacks::UpRight};

    // The squares it reaches from `from` by its geometry, pieces of `colour` left out.
    [[nodiscard]] static attacks::Bitboard reach(int from, int colour, const Bitboards& pieces) {
        return attacks::kKingReach[attacks::at(from)] & ~pieces.ofColour(colour);
    }

    // Appends the squares of `targets` (a step from `from`) in the king's order.
    static void listInOrder(int from, attacks::Bitboard targets, MoveList& out) {
        const Position square = Position::fromIndex(from);
        for (const attacks::Direction d : kStepOrder) {
            const Position to(square.linie + attacks::kSteps[d].linie,
                              square.coloana + attacks::kSteps[d].coloana);
            if (to.chessOK() && (targets & attacks::bitOf(to)) != 0)
                out.push_back(to);
        }
    }

    // A castling's geometry along the king's rank: how many files the king steps (towards the
    // h-file when positive), and how far from the king the rook it takes stands.
    struct Castling {
        int kingStep;
        int rookDistance;
    };
    static constexpr Castling kSmallCastling{+2, +3};
    static constexpr Castling kBigCastling{-2, -4};

    // The rook, of either colour, that the castling would take beside a king on `kingSquare`;
    // nullptr when that square is off the board or holds no rook.
    [[nodiscard]] static Piesa* castlingRook(const Board& b, Position kingSquare,
                                             Castling castling);

    // King two files towards the h-file and the rook from three files away beside it.
    // Tests nothing about the squares or earlier moves. Moves nothing and returns false when
    // the rook's square is off the board or holds no rook.
    bool smallCastling(Board& b);
    // The mirror towards the a-file, the rook taken from four files away.
    bool bigCastling(Board& b);

private:
    bool castle(Board& b, Castling castling);
};
