/*
 * Builds, once at static initialization, the table PieceValues serves: for each kind, both colours
 * and every square, Negamax's material value plus its piece-square value.
 */
#include "search/PieceValues.h"

#include "search/Negamax.h"

PieceValues::Table PieceValues::makeTable() {
    // Value-initialized, so the slot for other letters stays all zeros.
    Table table{};
    for (const char kind : kKinds) {
        for (const int colour : {1, -1}) {
            for (int linie = 1; linie <= 8; ++linie) {
                for (int coloana = 1; coloana <= 8; ++coloana) {
                    table[slotOf(kind)][colour == 1 ? 0 : 1][indexOf(Position(linie, coloana))] =
                        Negamax::materialValue(kind) +
                        Negamax::evalPos(kind, colour, linie, coloana);
                }
            }
        }
    }
    return table;
}

const PieceValues::Table PieceValues::table_ = PieceValues::makeTable();
