#pragma once

#include <array>
#include <cstddef>

#include "board/Position.h"

// What the evaluation adds for a piece of each kind and colour on each square, its material
// plus its table value, looked up rather than worked out afresh for every move of the search.
class PieceValues {
public:
    // One value per square: a1 first, then b1, ..., h1, a2, ..., h8.
    using Squares = std::array<int, 64>;

    PieceValues() = delete;

    // The values of a piece of the kind letter and colour (tables chosen as the evaluation
    // chooses them: White's for 1, Black's for any other); all 0 for a letter of no kind.
    [[nodiscard]] static const Squares& of(char kind, int colour) {
        return table_[slotOf(kind)][colour == 1 ? 0 : 1];
    }

    [[nodiscard]] static std::size_t indexOf(Position square) {
        return static_cast<std::size_t>(square.index());
    }

private:
    static constexpr std::array<char, 6> kKinds{'p', 'N', 'B', 'R', 'Q', 'K'};
    static constexpr std::size_t kOtherKind = kKinds.size();
    // The slot of each letter: the kinds in kKinds order, any other letter the last slot.
    static constexpr std::array<std::size_t, 128> kSlots = [] {
        std::array<std::size_t, 128> slots{};
        slots.fill(kOtherKind);
        for (std::size_t i = 0; i < kKinds.size(); ++i) {
            slots[static_cast<std::size_t>(kKinds[i])] = i;
        }
        return slots;
    }();

    static std::size_t slotOf(char kind) {
        const auto letter = static_cast<unsigned char>(kind);
        return letter < kSlots.size() ? kSlots[letter] : kOtherKind;
    }

    using Table = std::array<std::array<Squares, 2>, kKinds.size() + 1>;
    static Table makeTable();
    static const Table table_;
};
