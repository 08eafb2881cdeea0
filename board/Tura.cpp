#include "board/Tura.h"

#include "board/Board.h"
#include "board/Lines.h"

MoveList Tura::genMoves(Board& b) {
    MoveList moves;
    const Position from = p;
    // Whole lines in increasing order, not outward: squares behind a blocker fail the line
    // rule on their own, and the rook's own square comes up twice and is refused twice.
    for (int linie = 1; linie <= 8; ++linie) {
        const Position to(linie, from.coloana);
        if (canMoveTo(to, b)) addIfLegal(to, b, moves);
    }
    for (int coloana = 1; coloana <= 8; ++coloana) {
        const Position to(from.linie, coloana);
        if (canMoveTo(to, b)) addIfLegal(to, b, moves);
    }
    return moves;
}

bool Tura::canMoveTo(Position to, const Board& b) const { return lineRule(*this, to, b); }
