#pragma once

#include "board/Attacks.h"
#include "board/Bitboards.h"
#include "board/Cal.h"
#include "board/LegalityFilter.h"
#include "board/MoveList.h"
#include "board/Nebun.h"
#include "board/PieceKind.h"
#include "board/Pion.h"
#include "board/Rege.h"
#include "board/Regina.h"
#include "board/Tura.h"

// The legal destinations of a piece by its kind: as a set, from the kind's reach on the
// bitboards and the legality filter of its side (the queen's cut-off applied), and listed in the
// kind's order. The search lists its moves here without asking the pieces; Piesa::genMoves lists
// one piece's the same way.
namespace destinations {

// The squares that a piece of the kind reaches from `from` by its geometry, pieces of its own
// colour left out.
[[nodiscard]] inline attacks::Bitboard reach(PieceKind kind, int from, int colour,
                                             const Bitboards& pieces) {
    switch (kind) {
        case PieceKind::King:
            return Rege::reach(from, colour, pieces);
        case PieceKind::Queen:
            return Regina::reach(from, colour, pieces);
        case PieceKind::Rook:
            return Tura::reach(from, colour, pieces);
        case PieceKind::Bishop:
            return Nebun::reach(from, colour, pieces);
        case PieceKind::Knight:
            return Cal::reach(from, colour, pieces);
        case PieceKind::Pawn:
            return Pion::reach(from, colour, pieces);
    }
    return 0;
}

// The legal destinations of a piece of the kind: its reach through its side's legality filter,
// a queen's cut off at its ring.
[[nodiscard]] inline attacks::Bitboard legal(PieceKind kind, int from, int colour,
                                             const Bitboards& pieces,
                                             const LegalityFilter& filter) {
    const attacks::Bitboard allowed = filter.allowed(from, kind, reach(kind, from, colour, pieces));
    return kind == PieceKind::Queen ? Regina::withinCutOff(from, allowed) : allowed;
}

// Appends the squares of `targets`, legal destinations of a piece of the kind and colour on
// `from`, in the kind's order.
inline void list(PieceKind kind, int from, int colour, attacks::Bitboard targets, MoveList& out) {
    switch (kind) {
        case PieceKind::King:
            Rege::listInOrder(from, targets, out);
            return;
        case PieceKind::Queen:
            Regina::listInOrder(from, targets, out);
            return;
        case PieceKind::Rook:
            Tura::listInOrder(from, targets, out);
            return;
        case PieceKind::Bishop:
            Nebun::listInOrder(from, targets, out);
            return;
        case PieceKind::Knight:
            Cal::listInOrder(from, targets, out);
            return;
        case PieceKind::Pawn:
            Pion::listInOrder(from, colour, targets, out);
            return;
    }
}

}  // namespace destinations
