#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

// The six kinds of piece. Every table with a row per kind (the bitboards, the evaluation's
// values) has its rows in this order.
enum class PieceKind : std::uint8_t { King, Queen, Rook, Bishop, Knight, Pawn };

inline constexpr std::size_t kKindCount = 6;

// The row of a kind in the tables with a row per kind.
[[nodiscard]] constexpr std::size_t kindIndex(PieceKind kind) {
    return static_cast<std::size_t>(kind);
}

// The kind letters, in kind order: 'K', 'Q', 'R', 'B', 'N', and 'p' for a pawn.
inline constexpr std::array<char, kKindCount> kKindLetters{'K', 'Q', 'R', 'B', 'N', 'p'};

[[nodiscard]] constexpr char letterOf(PieceKind kind) {
    return kKindLetters[kindIndex(kind)];
}

// The kind of a letter; nothing for a letter of no kind ('P', 'q', 'X', ...).
[[nodiscard]] constexpr std::optional<PieceKind> kindOfLetter(char letter) {
    for (std::size_t i = 0; i < kKindCount; ++i) {
        if (kKindLetters[i] == letter)
            return static_cast<PieceKind>(i);
    }
    return std::nullopt;
}
