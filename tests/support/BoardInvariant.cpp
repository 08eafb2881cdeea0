/*
 * Checks a board's grid and its two colour sets against each other and reports the first
 * disagreement as text. findInvariantBreach walks every cell row by row through checkCell, which
 * shares one list of pieces already seen across all cells so that a piece standing in two cells is
 * caught. Only after the grid does it check the white set and then the black set through checkSet,
 * which looks from the set's side and so catches members standing in no cell. The first failing
 * check ends the walk; later breaches go unreported.
 */
#include "tests/support/BoardInvariant.h"

#include <algorithm>
#include <vector>

#include "board/Board.h"
#include "board/Piesa.h"
#include "tests/support/SquareText.h"

namespace {

std::string cellName(int linie, int coloana) {
    std::string name = "cell [";
    name += std::to_string(linie);
    name += "][";
    name += std::to_string(coloana);
    name += ']';
    return name;
}

const PieceSet& setOfColour(const Board& b, int colour) {
    return colour == -1 ? b.pieseNegre : b.pieseAlbe;
}

// An empty cell passes at once. The checks run in a fixed order, so a piece in a cell outside the
// chess squares is reported before any of its own fields are read.
std::optional<std::string> checkCell(const Board& b, int linie, int coloana,
                                     std::vector<const Piesa*>& seen) {
    const Piesa* piece = b.placa_piese[linie][coloana];
    if (piece == nullptr)
        return std::nullopt;
    const std::string where = cellName(linie, coloana);
    if (!Position::chessOK(linie, coloana))
        return where + " belongs to no square but holds a piece";
    // `seen` lives across the whole grid walk, so the second cell in scan order that holds the
    // same piece is the one reported.
    if (std::find(seen.begin(), seen.end(), piece) != seen.end())
        return "the piece in the " + where + " stands in another cell too";
    seen.push_back(piece);
    if (piece->p != Position(linie, coloana))
        return "the piece in the " + where + " has the square " + squareName(piece->p);
    // The colour is checked before the set lookups because setOfColour sends every colour other
    // than -1 to the white set; a colour of 0 would otherwise be looked up in the wrong set.
    if (piece->Color != 1 && piece->Color != -1)
        return "the piece in the " + where + " has the colour " + std::to_string(piece->Color);
    if (!setOfColour(b, piece->Color).contains(piece))
        return "the piece in the " + where + " is missing from its colour's set";
    if (setOfColour(b, -piece->Color).contains(piece))
        return "the piece in the " + where + " is in the other colour's set";
    return std::nullopt;
}

std::optional<std::string> checkSet(const Board& b, const PieceSet& set, const char* name) {
    std::vector<const Piesa*> members;
    for (const Piesa* piece : set) {
        if (piece == nullptr)
            return std::string(name) + " holds a null piece";
        if (std::find(members.begin(), members.end(), piece) != members.end())
            return std::string(name) + " holds a piece twice";
        members.push_back(piece);
        // chessOK comes first and || stops there, so the grid is indexed only with a square on the
        // board.
        if (!piece->p.chessOK() || b.placa_piese[piece->p.linie][piece->p.coloana] != piece)
            return std::string(name) + " holds a piece that is not in the grid at its square " +
                   squareName(piece->p);
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> findInvariantBreach(const Board& b) {
    std::vector<const Piesa*> seen;
    for (int linie = 0; linie < Board::kGridSize; ++linie) {
        for (int coloana = 0; coloana < Board::kGridSize; ++coloana) {
            if (std::optional<std::string> breach = checkCell(b, linie, coloana, seen))
                return breach;
        }
    }
    if (std::optional<std::string> breach = checkSet(b, b.pieseAlbe, "pieseAlbe"))
        return breach;
    return checkSet(b, b.pieseNegre, "pieseNegre");
}
