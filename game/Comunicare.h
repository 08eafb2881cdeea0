#pragma once

#include <functional>
#include <iosfwd>
#include <string_view>

#include "game/ReadRetry.h"
#include "search/Negamax.h"

class Game;

// Seam for tests: called after each line that a run has read and handled, with that run's
// current game (nullptr while it has none). The engine itself passes none.
using LineObserver = std::function<void(const Game*)>;

// The xboard protocol: the loop that reads the interface's commands and answers them.
class Comunicare {
public:
    Comunicare() = delete;

    // Speaks the protocol on the streams until "quit" or the end of the input. Each run of the
    // loop announces the engine's features and starts with no game; where a game ends in mate
    // the loop starts a fresh run on the same input. Every game searches with `search`. A read
    // of the input that fails is retried after a pause that `wait` takes (by default it
    // sleeps), and a hundred failures in a row end the input (ReadRetry).
    static void input(std::istream& in, std::ostream& out, const SearchOptions& search = {},
                      const LineObserver& afterLine = {}, const ReadRetry::Wait& wait = {});

    // Writes the text as one line on the protocol's output and flushes it.
    static void output(std::string_view text);

    // Sends every output line to `out` while it lives; the previous destination (at first
    // standard output) comes back after it.
    class Redirect {
    public:
        explicit Redirect(std::ostream& out);
        ~Redirect();
        Redirect(const Redirect&) = delete;
        Redirect& operator=(const Redirect&) = delete;

    private:
        std::ostream* previous_;
    };
};
