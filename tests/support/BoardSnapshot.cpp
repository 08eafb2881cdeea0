#include "tests/support/BoardSnapshot.h"

#include <algorithm>

#include "board/Piesa.h"

namespace {

std::vector<const Piesa*> sortedMembers(const PieceSet& set) {
    std::vector<const Piesa*> members(set.begin(), set.end());
    std::sort(members.begin(), members.end());
    return members;
}

}  // namespace

BoardSnapshot BoardSnapshot::of(const Board& b) {
    BoardSnapshot snapshot;
    snapshot.grid = b.placa_piese;
    snapshot.white = sortedMembers(b.pieseAlbe);
    snapshot.black = sortedMembers(b.pieseNegre);
    for (const auto* members : {&snapshot.white, &snapshot.black}) {
        for (const Piesa* piece : *members)
            snapshot.squares.emplace_back(piece, piece->p);
    }
    std::sort(snapshot.squares.begin(), snapshot.squares.end(),
              [](const auto& x, const auto& y) { return x.first < y.first; });
    return snapshot;
}
