#pragma once

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "game/Comunicare.h"
#include "game/Game.h"
#include "tests/support/BoardInvariant.h"
#include "tests/support/CapturedStderr.h"
#include "tests/support/ProtocolOutput.h"
#include "tests/support/TestSearch.h"
#include "tests/support/XboardReading.h"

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
// engine's own reports, which start with "chessengine: ", short and printable, that xboard
// only shows.
inline void requireOnlyReports(std::string_view err) {
    std::size_t start = 0;
    while (start < err.size()) {
        std::size_t end = err.find('\n', start);
        if (end == std::string_view::npos)
            failFuzzCheck("standard error ends without a line end");
        const std::string_view line = err.substr(start, end - start);
        if (!line.starts_with("chessengine: ") || !xboardReading(line).empty())
            failFuzzCheck("standard error holds the line \"" + std::string(line.substr(0, 200)) +
                          "\": " + xboardReading(line));
        start = end + 1;
    }
}

// Runs the protocol loop on the conversation with a search `depth` plies below the root and
// checks what it did: the board of the current game sound after every line, only lines the
// engine may write on standard output, and only the engine's reports on standard error.
inline void requireSoundConversation(const std::string& conversation, int depth) {
    std::istringstream in(conversation);
    std::ostringstream out;
    const CapturedStderr err;
    Comunicare::input(in, out, fixedCoinSearch(depth), requireSoundGame);
    if (std::optional<std::string> malformed = findMalformedOutput(out.str()))
        failFuzzCheck(*malformed);
    requireOnlyReports(err.text());
}
