#include "board/Rules.h"

#include "board/Board.h"
#include "board/Piesa.h"
#include "board/Rays.h"

Piesa* Rules::getKing(const Board& b, int colour) {
    for (int linie = 1; linie <= 8; ++linie) {
        for (int coloana = 1; coloana <= 8; ++coloana) {
            Piesa* piece = b.placa_piese[linie][coloana];
            if (piece != nullptr && piece->kind() == 'K' && piece->Color == colour) {
                return piece;
            }
        }
    }
    return nullptr;
}

// Rather than asking every piece of the other colour whether it reaches the king, look outward
// from the king's square: the first piece on each of the eight lines, and the eight knight
// jumps. Any piece that reaches the square is among those, by the same rules of its kind.
bool Rules::isInCheck(const Board& b, const Piesa* king) {
    if (king == nullptr || !king->p.chessOK())
        return false;
    return rays::attacked(b, king->p, king->Color);
}
