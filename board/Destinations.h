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

// The legal destinations of a piece of the kind.
template <PieceKind kKind>
[[nodiscard]] attacks::Bitboard legalOf(int from, int colour, const Bitboards& pieces,
                                        const LegalityFilter& filter) {
    if constexpr (kKind == PieceKind::King)
        return filter.allowed(from, kKind, Rege::reach(from, colour, pieces));
    if constexpr (kKind == PieceKind::Queen) {
        return Regina::withinCutOff(
            from, filter.allowed(from, kKind, Regina::reach(from, colour, pieces)));
    }
    if constexpr (kKind == PieceKind::Rook)
        return filter.allowed(from, kKind, Tura::reach(from, colour, pieces));
    if constexpr (kKind == PieceKind::Bishop)
        return filter.allowed(from, kKind, Nebun::reach(from, colour, pieces));
    if constexpr (kKind == PieceKind::Knight)
        return filter.allowed(from, kKind, Cal::reach(from, colour, pieces));
    if constexpr (kKind == PieceKind::Pawn)
        return filter.allowed(from, kKind, Pion::reach(from, colour, pieces));
}

[[nodiscard]] inline attacks::Bitboard legal(PieceKind kind, int from, int colour,
                                             const Bitboards& pieces,
                                             const LegalityFilter& filter) {
    switch (kind) {
        case PieceKind::King:
            return legalOf<PieceKind::King>(from, colour, pieces, filter);
        case PieceKind::Queen:
            return legalOf<PieceKind::Queen>(from, colour, pieces, filter);
        case PieceKind::Rook:
            return legalOf<PieceKind::Rook>(from, colour, pieces, filter);
        case PieceKind::Bishop:
            return legalOf<PieceKind::Bishop>(from, colour, pieces, filter);
        case PieceKind::Knight:
            return legalOf<PieceKind::Knight>(from, colour, pieces, filter);
        case PieceKind::Pawn:
            return legalOf<PieceKind::Pawn>(from, colour, pieces, filter);
    }
    return 0;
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
