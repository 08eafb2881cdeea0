/*
 * Records a board as plain values for before-and-after comparison and prints it for GoogleTest
 * messages. BoardSnapshot::of copies the grid cell by cell, copies both colour sets as
 * pointer-sorted lists, and pairs each distinct piece found in the grid or in either set with the
 * square it names for itself. PrintTo is the hook GoogleTest looks up to show a BoardSnapshot when
 * an assertion on one fails.
 */
#include "tests/support/BoardSnapshot.h"

#include <algorithm>
#include <cctype>
#include <functional>

#include "board/Piesa.h"
#include "tests/support/SquareText.h"

namespace {

// Sorting by address makes two snapshots of the same set compare equal whatever order the set
// iterates in.
std::vector<const Piesa*> sortedMembers(const PieceSet& set) {
    std::vector<const Piesa*> members(set.begin(), set.end());
    std::sort(members.begin(), members.end(), std::less<>());
    return members;
}

// White pieces upper case, Black lower case.
char letterOf(const Piesa& piece) {
    // Calls the overload taking the piece's kind; the result is forced to upper case so the colour
    // alone decides the case.
    const char kind = static_cast<char>(std::toupper(letterOf(piece.kind())));
    return piece.Color == 1 ? kind : static_cast<char>(std::tolower(kind));
}

}  // namespace

BoardSnapshot BoardSnapshot::of(const Board& b) {
    BoardSnapshot snapshot;
    std::vector<const Piesa*> everyPiece;
    for (int linie = 0; linie < Board::kGridSize; ++linie) {
        for (int coloana = 0; coloana < Board::kGridSize; ++coloana) {
            const Piesa* piece = b.placa_piese[linie][coloana];
            snapshot.grid[linie][coloana] = piece;
            if (piece != nullptr)
                everyPiece.push_back(piece);
        }
    }
    snapshot.pieseAlbe = sortedMembers(b.pieseAlbe);
    snapshot.pieseNegre = sortedMembers(b.pieseNegre);
    everyPiece.insert(everyPiece.end(), snapshot.pieseAlbe.begin(), snapshot.pieseAlbe.end());
    everyPiece.insert(everyPiece.end(), snapshot.pieseNegre.begin(), snapshot.pieseNegre.end());
    // Pieces from the grid and from both sets are merged, then sorted and deduplicated, so a piece
    // that sits in a set but in no cell still has its square recorded, and a piece in both appears
    // once.
    std::sort(everyPiece.begin(), everyPiece.end(), std::less<>());
    everyPiece.erase(std::unique(everyPiece.begin(), everyPiece.end()), everyPiece.end());
    for (const Piesa* piece : everyPiece)
        snapshot.squares.emplace_back(piece, piece->p);
    return snapshot;
}

void PrintTo(const BoardSnapshot& snapshot, std::ostream* out) {
    *out << "\n";
    // Rank 8 is printed first, so White's side is at the bottom; row 0 and column 0 of the grid
    // are not printed.
    for (int linie = 8; linie >= 1; --linie) {
        *out << linie << ' ';
        for (int coloana = 1; coloana <= 8; ++coloana) {
            const Piesa* piece = snapshot.grid[linie][coloana];
            *out << (piece == nullptr ? '.' : letterOf(*piece));
        }
        *out << "\n";
    }
    *out << "  abcdefgh\n";
    *out << "white set " << snapshot.pieseAlbe.size() << ", black set "
         << snapshot.pieseNegre.size() << "; squares:";
    for (const auto& [piece, square] : snapshot.squares) {
        *out << ' ' << letterOf(*piece) << squareName(square);
    }
    *out << "\n";
}
