#include "board/Lines.h"

#include <cstdlib>

#include "board/Board.h"
#include "board/Piesa.h"

namespace {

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
    int linie = mover.p.linie + stepLinie;
    int coloana = mover.p.coloana + stepColoana;
    int distance = 0;
    while (Position::chessOK(linie, coloana)) {
        const Piesa* occupant = b.placa_piese[linie][coloana];
        if (occupant != nullptr)
            return occupant->Color != mover.Color ? distance + 1 : distance;
        ++distance;
        linie += stepLinie;
        coloana += stepColoana;
    }
    return distance;
}
