#include "board/Rules.h"

#include "board/Board.h"
#include "board/Piesa.h"

Piesa* Rules::getKing(const Board& b, int colour) {
    for (int linie = 1; linie <= 8; ++linie) {
        for (int coloana = 1; coloana <= 8; ++coloana) {
            Piesa* piece = b.placa_piese[linie][coloana];
            if (piece != nullptr && piece->hashCode() == 'K' && piece->Color == colour) {
                return piece;
            }
        }
    }
    return nullptr;
}

bool Rules::isInCheck(const Board& b, const Piesa* king) {
    if (king == nullptr) return false;
    for (int linie = 1; linie <= 8; ++linie) {
        for (int coloana = 1; coloana <= 8; ++coloana) {
            const Piesa* piece = b.placa_piese[linie][coloana];
            if (piece == nullptr || piece->Color == king->Color) continue;
            if (piece->canMoveTo(king->p, b)) return true;
        }
    }
    return false;
}
