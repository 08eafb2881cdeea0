#pragma once

#include "board/Position.h"
#include "board/Rege.h"

// A move as a SAN text names it, found on the board but not yet made, so that it can be judged
// before it is made.
struct SanMove {
    enum class Castling { None, KingSide, QueenSide };

    // The piece that moves; the king when castling.
    Piesa* piece = nullptr;
    // Where it goes; where the king goes when castling.
    Position target;
    Castling castling = Castling::None;
    // The letter of the piece that the pawn becomes on the target, or '\0'.
    char promotion = '\0';
    // The pawn that an en passant capture takes: it stands beside the capturing pawn, not on
    // the target.
    Piesa* passedPawn = nullptr;
};

// The king's step and the rook's distance of a castling.
[[nodiscard]] constexpr Rege::Castling geometryOf(SanMove::Castling castling) {
    return castling == SanMove::Castling::KingSide ? Rege::kSmallCastling : Rege::kBigCastling;
}
