#include "board/Rege.h"

#include "board/Board.h"

Piesa* Rege::castlingRook(const Board& b, Position kingSquare, Castling castling) {
    Piesa* rook = b.getPieceOnCoord(kingSquare.linie, kingSquare.coloana + castling.rookDistance);
    return rook != nullptr && rook->kind() == PieceKind::Rook ? rook : nullptr;
}

bool Rege::smallCastling(Board& b) {
    return castle(b, kSmallCastling);
}

bool Rege::bigCastling(Board& b) {
    return castle(b, kBigCastling);
}

bool Rege::castle(Board& b, Castling castling) {
    const Position from = p;
    Piesa* rook = castlingRook(b, from, castling);
    if (rook == nullptr)
        return false;
    const int direction = castling.kingStep > 0 ? 1 : -1;
    // The king moves first; either move may do nothing when its square holds a piece of
    // the mover's own colour, and either may capture. Nothing is tested.
    b.move(*this, Position(from.linie, from.coloana + castling.kingStep));
    b.move(*rook, Position(from.linie, from.coloana + direction));
    return true;
}
