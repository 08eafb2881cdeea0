#pragma once

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "game/Game.h"
#include "tests/support/BoardInvariant.h"
#include "tests/support/CapturedStderr.h"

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

// xboard reads standard error as engine output too: each line there must be one of the
// engine's own reports, which start with "chessengine: ", and never a protocol command.
inline void requireOnlyReports(std::string_view err) {
    std::size_t start = 0;
    while (start < err.size()) {
        std::size_t end = err.find('\n', start);
        if (end == std::string_view::npos)
            failFuzzCheck("standard error ends without a line end");
        const std::string_view line = err.substr(start, end - start);
        if (!line.starts_with("chessengine: ") || line.find('\r') != std::string_view::npos)
            failFuzzCheck("standard error holds the line \"" + std::string(line) + "\"");
        start = end + 1;
    }
}
