#pragma once

#include "board/Attacks.h"
#include "board/Bitboards.h"
#include "board/MoveList.h"
#include "board/Piesa.h"

// The pawn: pushes one square, or two from its start rank over an empty square, and captures one
// square diagonally forward (attacks::pawnForward and its neighbours). No capture en passant, and
// no promotion here: the search and the move reader promote through the board. Its destinations
// are listed captures first (towards the a-file, then the h-file), then the push of one square
// and of two.
class Pion final : public Piesa {
public:
    Pion(Position p, int color) : Piesa(p, color, PieceKind::Pawn) {}

    // The squares it reaches from `from`: captures onto pieces of the other colour, pushes onto
    // empty squares.
    [[nodiscard]] static attacks::Bitboard reach(int from, int colour, const Bitboards& pieces) {
        return (attacks::kPawnCaptures[attacks::at(sideIndex(colour))][attacks::at(from)] &
                pieces.ofColour(-colour)) |
               attacks::pawnPushes(from, colour, pieces.occupied());
    }

    // Appends the squares of `targets` (among those it reaches from `from`) in the pawn's order.
    static void listInOrder(int from, int colour, attacks::Bitboard targets, MoveList& out) {
        const Position square = Position::fromIndex(from);
        const int forward = attacks::pawnForward(colour);
        const Position ahead(square.linie + forward, square.coloana);
        for (const int side : attacks::kPawnCaptureFiles)
            appendIfIn(targets, Position(ahead.linie, ahead.coloana + side), out);
        appendIfIn(targets, ahead, out);
        appendIfIn(targets, Position(ahead.linie + forward, ahead.coloana), out);
    }

private:
    static void appendIfIn(attacks::Bitboard targets, Position to, MoveList& out) {
        if (to.chessOK() && (targets & attacks::bitOf(to)) != 0)
            out.push_back(to);
    }
};
