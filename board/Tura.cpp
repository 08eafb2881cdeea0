#include "board/Tura.h"

#include "board/Attacks.h"
#include "board/Board.h"
#include "board/LegalityFilter.h"

MoveList Tura::genMoves(Board& b, const LegalityFilter& filter) {
    const LegalityFilter::ForPiece legal = filter.forPiece(*this);
    MoveList moves;
    const Position from = p;
    // Whole lines in increasing order, not outward (the rook's own square and the squares
    // behind a blocker fail the line rule). The squares the rule accepts form one stretch
    // around the rook on each line, so a walk out each way finds them.
    const int down = attacks::reach(*this, -1, 0, b);
    const int up = attacks::reach(*this, +1, 0, b);
    for (int linie = from.linie - down; linie <= from.linie + up; ++linie) {
        const Position to(linie, from.coloana);
        if (linie != from.linie && legal.allows(to, b))
            moves.push_back(to);
    }
    const int left = attacks::reach(*this, 0, -1, b);
    const int right = attacks::reach(*this, 0, +1, b);
    for (int coloana = from.coloana - left; coloana <= from.coloana + right; ++coloana) {
        const Position to(from.linie, coloana);
        if (coloana != from.coloana && legal.allows(to, b))
            moves.push_back(to);
    }
    return moves;
}

bool Tura::canMoveTo(Position to, const Board& b) const {
    return attacks::lineRule(*this, to, b);
}
