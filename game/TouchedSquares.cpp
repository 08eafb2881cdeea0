/*
 * Compares the two grids square by square over ranks and files 1 to 8 and sets one bit for each
 * square that differs; no bit is ever cleared.
 */
#include "game/TouchedSquares.h"

void TouchedSquares::noteChanges(const Board::Grid& before, const Board::Grid& after) {
    for (int linie = 1; linie <= 8; ++linie) {
        for (int coloana = 1; coloana <= 8; ++coloana) {
            if (before[linie][coloana] != after[linie][coloana])
                squares_ |= bit(Position(linie, coloana));
        }
    }
}
