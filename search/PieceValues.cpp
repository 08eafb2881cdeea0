#include "search/PieceValues.h"

#include "search/Negamax.h"

namespace {

constexpr std::array<char, 6> kKinds{'p', 'N', 'B', 'R', 'Q', 'K'};
constexpr std::size_t kOtherKind = kKinds.size();

// The slot of each letter: the kinds in kKinds order, any other letter the last slot.
constexpr std::array<std::size_t, 128> kSlots = [] {
    std::array<std::size_t, 128> slots{};
    slots.fill(kOtherKind);
    for (std::size_t i = 0; i < kKinds.size(); ++i)
        slots[static_cast<std::size_t>(kKinds[i])] = i;
    return slots;
}();

std::size_t slotOf(char kind) {
    const auto letter = static_cast<unsigned char>(kind);
    return letter < kSlots.size() ? kSlots[letter] : kOtherKind;
}

std::size_t colourSlot(int colour) {
    return colour == 1 ? 0 : 1;
}

using Table = std::array<std::array<PieceValues::Squares, 2>, kKinds.size() + 1>;

Table makeTable() {
    Table table{};
    for (const char kind : kKinds) {
        for (const int colour : {1, -1}) {
            for (int linie = 1; linie <= 8; ++linie) {
                for (int coloana = 1; coloana <= 8; ++coloana) {
                    table[slotOf(kind)][colourSlot(colour)]
                         [PieceValues::indexOf(Position(linie, coloana))] =
                             Negamax::materialValue(kind) +
                             Negamax::evalPos(kind, colour, linie, coloana);
                }
            }
        }
    }
    return table;
}

const Table kTable = makeTable();

}  // namespace

const PieceValues::Squares& PieceValues::of(char kind, int colour) {
    return kTable[slotOf(kind)][colourSlot(colour)];
}
