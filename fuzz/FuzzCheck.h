#pragma once

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "game/Game.h"
#include "tests/support/BoardInvariant.h"

// A finding: the fuzzer reports the message and stops on the input that caused it.
[[noreturn]] inline void failFuzzCheck(const std::string& message) {
    std::fprintf(stderr, "fuzz check failed: %s\n", message.c_str());
    std::abort();
}

inline void requireSound(const Board& b) {
    if (std::optional<std::string> breach = findInvariantBreach(b))
        failFuzzCheck("board invariant: " + *breach);
}

// Checks the board of the run's current game after each protocol line.
inline void requireSoundGame(const Game* game) {
    if (game != nullptr)
        requireSound(game->board());
}
