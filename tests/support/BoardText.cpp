#include "tests/support/BoardText.h"

#include <cctype>

#include "board/Board.h"
#include "board/Piesa.h"

namespace {

std::string piecesOf(const Board& b, int colour) {
    std::string text;
    for (int linie = 1; linie <= 8; ++linie) {
        for (int coloana = 1; coloana <= 8; ++coloana) {
            const Piesa* piece = b.placa_piese[linie][coloana];
            if (piece == nullptr || piece->Color != colour)
                continue;
            text += ' ';
            text += static_cast<char>(std::toupper(piece->hashCode()));
            text += static_cast<char>('a' + coloana - 1);
            text += static_cast<char>('0' + linie);
        }
    }
    return text;
}

}  // namespace

std::string describePieces(const Board& b) {
    std::string text;
    const std::string white = piecesOf(b, 1);
    const std::string black = piecesOf(b, -1);
    if (!white.empty())
        text += "w" + white;
    if (!black.empty())
        text += (text.empty() ? "b" : " b") + black;
    return text;
}
