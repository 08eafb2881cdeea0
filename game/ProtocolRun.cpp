#include "game/ProtocolRun.h"

#include <cstdint>
#include <exception>
#include <new>
#include <string>
#include <utility>

#include "game/Comunicare.h"
#include "game/Failure.h"
#include "game/LineReader.h"
#include "game/Report.h"
#include "game/SplitAtBlanks.h"

namespace {

// A failure in the engine's own words: the text of its own failures, and never the text of
// the system or the library.
std::string describe(const std::exception& failure) {
    if (dynamic_cast<const Failure*>(&failure) != nullptr)
        return failure.what();
    if (dynamic_cast<const std::bad_alloc*>(&failure) != nullptr)
        return "out of memory";
    return "an unexpected failure";
}

// The field after the first blank, up to the next blank; nothing when the line ends right
// after its first blank or has none.
std::optional<std::string> secondField(std::string_view line) {
    const std::vector<std::string_view> fields = splitAtBlanks(line);
    if (fields.size() < 2)
        return std::nullopt;
    return std::string(fields[1]);
}

}  // namespace

ProtocolRun::ProtocolRun(LineReader& reader, const SearchOptions& search,
                         const LineObserver& afterLine, const ReadRetry::Wait& wait)
    : reader_(reader), search_(search), afterLine_(afterLine), retry_(wait) {}

ProtocolRun::End ProtocolRun::run() {
    Comunicare::output("feature san=1");
    Comunicare::output("feature usermove=1");
    Comunicare::output("feature done=1");
    for (;;) {
        const std::optional<std::string> line = readLine();
        if (!line || *line == "quit")
            return End::Quit;
        try {
            if (handle(*line))
                return End::StartAfresh;
        } catch (const std::exception& failure) {
            report(describe(failure) + "; the command was not carried out");
        }
        if (afterLine_)
            afterLine_(game_.get());
    }
}

// The first failure on the way to a line is reported; the same failure again and again would
// only repeat it, and an input that fails between its bytes would report each byte.
std::optional<std::string> ProtocolRun::readLine() {
    bool reported = false;
    for (;;) {
        const std::uint64_t taken = reader_.bytesTaken();
        try {
            std::optional<std::string> line = reader_.readLine();
            retry_.dataArrived();
            return line;
        } catch (const std::exception& failure) {
            // Bytes taken before the failure came from a read that returned data, which ended
            // the series of failures before it.
            if (reader_.bytesTaken() != taken)
                retry_.dataArrived();
            if (!std::exchange(reported, true))
                report("standard input could not be read (" + describe(failure) + "); reading on");
            if (!retry_.tryAgainAfterFailure()) {
                report("standard input failed " + std::to_string(ReadRetry::kMaxFailuresInARow) +
                       " reads in a row; the engine stops");
                return std::nullopt;
            }
        }
    }
}

// A new game is made in full before it replaces the current one, so that a game whose start
// failed never becomes current.
bool ProtocolRun::handle(const std::string& line) {
    if (line == "computer") {
        computerMode_ = true;
    } else if (line == "new") {
        game_ = std::make_unique<Game>(search_);
    } else if (line == "white") {
        game_ = std::make_unique<Game>(1, search_);
    } else if (line == "black") {
        game_ = std::make_unique<Game>(-1, search_);
    } else if (line == "go") {
        return go();
    } else if (line.starts_with("usermove")) {
        return usermove(line);
    } else if (line == "xboard") {
        Comunicare::output("Ready");
    }
    // "force", "time", "otime" and every other line change nothing: the engine keeps no
    // clock and goes on playing as before.
    return false;
}

bool ProtocolRun::go() {
    if (game_ == nullptr)
        return false;
    if (computerMode_) {
        // The stored move is the opponent's, still to be made when it is not the engine's turn.
        const bool opponentMoveDue = Game::getActivePlayer() != Game::myColor && pendingMove_;
        if (opponentMoveDue && game_->processMove(*pendingMove_) == OpponentMove::MateAnnounced)
            return true;
        playEngineMove();
        computerMode_ = false;
        return false;
    }
    playEngineMove();
    return false;
}

bool ProtocolRun::usermove(std::string_view line) {
    std::optional<std::string> move = secondField(line);
    if (!move)
        return false;
    if (computerMode_) {
        pendingMove_ = std::move(move);
        return false;
    }
    if (game_ == nullptr)
        return false;
    if (game_->processMove(*move) == OpponentMove::MateAnnounced)
        return true;
    playEngineMove();
    return false;
}

void ProtocolRun::playEngineMove() {
    if (std::optional<std::string> move = game_->getNextMove()) {
        Comunicare::output("move " + *move);
    }
}
