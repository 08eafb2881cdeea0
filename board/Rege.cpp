#include "board/Rege.h"

#include "board/Board.h"

bool Rege::smallCastling(Board& b) {
    return castle(b, +2, +3);
}

bool Rege::bigCastling(Board& b) {
    return castle(b, -2, -4);
}

bool Rege::castle(Board& b, int kingStep, int rookDistance) {
    const Position from = p;
    Piesa* rook = b.getPieceOnCoord(from.linie, from.coloana + rookDistance);
    if (rook == nullptr || rook->kind() != PieceKind::Rook)
        return false;
    const int direction = kingStep > 0 ? 1 : -1;
    // The king moves first; either move may do nothing when its square holds a piece of
    // the mover's own colour, and either may capture. Nothing is tested.
    b.move(*this, Position(from.linie, from.coloana + kingStep));
    b.move(*rook, Position(from.linie, from.coloana + direction));
    return true;
}
