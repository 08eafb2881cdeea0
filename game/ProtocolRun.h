#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game/Comunicare.h"
#include "game/Game.h"
#include "game/ReadRetry.h"
#include "search/Negamax.h"

class LineReader;

// One run of the protocol loop: it announces the engine's features, then reads command lines
// and acts on each before reading the next, until "quit" or the end of the input. Its state
// (the current game, computer mode and the stored move) starts empty and belongs to it alone.
class ProtocolRun {
public:
    // Failed reads of the input are retried after pauses that `wait` takes (ReadRetry).
    ProtocolRun(LineReader& reader, const SearchOptions& search, const LineObserver& afterLine,
                const ReadRetry::Wait& wait);

    // How a run ended.
    enum class End {
        Quit,        // "quit", or the end of the input: the engine stops
        StartAfresh  // the opponent announced mate: a fresh run takes over the input
    };

    // Reads and handles lines until one of the ends above.
    End run();

private:
    // The next line; nothing at the end of the input or once the input has failed too often.
    std::optional<std::string> readLine();
    // Each returns whether the game ended, so that the run starts afresh.
    bool handle(const std::string& line);
    bool go();
    bool usermove(std::string_view line);
    void playEngineMove();

    LineReader& reader_;
    const SearchOptions& search_;
    const LineObserver& afterLine_;
    ReadRetry retry_;
    std::unique_ptr<Game> game_;
    bool computerMode_ = false;
    std::optional<std::string> pendingMove_;
};
