#include "board/Bitboards.h"

#include "board/Board.h"
#include "board/Piesa.h"

Bitboards::Bitboards(const Board& b) {
    b.forEachPiece([this](const Piesa& piece) { put(piece, piece.p); });
}

void Bitboards::toggle(const Piesa& piece, Position square) {
    const Bitboard bit = attacks::bitOf(square);
    colours_[sideOf(piece.Color)] ^= bit;
    kinds_[sideOf(piece.Color)][kindIndex(piece.kind())] ^= bit;
}
