/*
 * Implements the shared sliding-piece geometry on the grid. lineRule and diagonalRule first
 * require the target to be on the board, which is needed before placa_piese is indexed. They then
 * check alignment and reject a target held by the mover's colour, and only after that walk the
 * path. reach steps outward along one ray instead, counting how many squares those rules would
 * accept.
 */
#include "board/Lines.h"

#include <cstdlib>

#include "board/Board.h"
#include "board/Piesa.h"

namespace {

// Yields -1, 0 or 1, the unit step along one axis from one square toward another.
int sign(int v) {
    return (v > 0) - (v < 0);
}

bool heldByOwnColour(const Piesa& mover, Position to, const Board& b) {
    const Piesa* occupant = b.placa_piese[to.linie][to.coloana];
    return occupant != nullptr && occupant->Color == mover.Color;
}

// Whether every square strictly between `from` and `to` (on one line) is empty.
bool pathClear(Position from, Position to, const Board& b) {
    const int stepLinie = sign(to.linie - from.linie);
    const int stepColoana = sign(to.coloana - from.coloana);
    int linie = from.linie + stepLinie;
    int coloana = from.coloana + stepColoana;
    while (linie != to.linie || coloana != to.coloana) {
        if (b.placa_piese[linie][coloana] != nullptr)
            return false;
        linie += stepLinie;
        coloana += stepColoana;
    }
    return true;
}

}  // namespace

bool lineRule(const Piesa& mover, Position to, const Board& b) {
    if (!to.chessOK())
        return false;
    const Position from = mover.p;
    if (to.linie != from.linie && to.coloana != from.coloana)
        return false;
    if (heldByOwnColour(mover, to, b))
        return false;
    return pathClear(from, to, b);
}

bool diagonalRule(const Piesa& mover, Position to, const Board& b) {
    if (!to.chessOK())
        return false;
    const Position from = mover.p;
    const bool onDiagonal = to.linie + to.coloana == from.linie + from.coloana ||
                            to.linie - to.coloana == from.linie - from.coloana;
    if (!onDiagonal)
        return false;
    if (heldByOwnColour(mover, to, b))
        return false;
    return pathClear(from, to, b);
}

int reach(const Piesa& mover, int stepLinie, int stepColoana, const Board& b) {
    int distance = 1;
    for (Position square(mover.p.linie + stepLinie, mover.p.coloana + stepColoana);
         square.chessOK();
         square = Position(square.linie + stepLinie, square.coloana + stepColoana)) {
        const Piesa* occupant = b.placa_piese[square.linie][square.coloana];
        // For a White mover stepping (0,1) from d1 with e1 empty and a Black piece on f1: distance
        // is 2 at f1, which is returned. A White piece there returns 1 instead.
        if (occupant != nullptr)
            return occupant->Color != mover.Color ? distance : distance - 1;
        ++distance;
    }
    // Leaving the board without meeting a piece returns the count of empty squares walked.
    return distance - 1;
}
