/*
 * Fills the bitboards from the grid by putting each piece on its square.
 */
#include "board/Bitboards.h"

#include "board/Board.h"
#include "board/Piesa.h"

Bitboards::Bitboards(const Board& b) {
    b.forEachPiece([this](const Piesa& piece) { put(piece, piece.p); });
}
