#include "game/Comunicare.h"

#include <iostream>

#include "game/LineReader.h"
#include "game/ProtocolRun.h"

namespace {

// Where the protocol's lines go. Only Redirect changes it.
std::ostream* destination = &std::cout;

}  // namespace

Comunicare::Redirect::Redirect(std::ostream& out) : previous_(destination) {
    destination = &out;
}

Comunicare::Redirect::~Redirect() {
    destination = previous_;
}

void Comunicare::output(std::string_view text) {
    *destination << text << '\n' << std::flush;
}

void Comunicare::input(std::istream& in, std::ostream& out, const SearchOptions& search,
                       const LineObserver& afterLine, const ReadRetry::Wait& wait) {
    const Redirect toOut(out);
    // One reader for all runs, so that every line after the one that ended a run goes to the
    // next run, none lost and none read twice.
    LineReader reader(*in.rdbuf());
    // A run that starts afresh is given up where it stood, its game with it; a fresh one takes
    // over, in this loop rather than inside the old run, so the stack does not grow with each
    // game so ended.
    while (ProtocolRun(reader, search, afterLine, wait).run() == ProtocolRun::End::StartAfresh) {
    }
}
