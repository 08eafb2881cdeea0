// Arbitrary bytes as the opening book: a short game with the engine as White and one with the
// engine as Black are played through the protocol loop, so the book is read at every new game
// and its answers go through the SAN reader. Only lines the engine may write may come out,
// and the board must stay sound after every line. The search, only the fallback here, looks
// at the root moves alone.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/FuzzCheck.h"
#include "tests/support/WorkDir.h"

namespace {

// The opponent's moves follow common book lines, so that a book can match for a while.
constexpr const char* kGames =
    "xboard\n"
    "white\ngo\nusermove e5\nusermove Nc6\nusermove a6\nusermove Nf6\n"
    "new\nusermove e4\nusermove Nf3\nusermove d4\nusermove Nxd4\nusermove Nc3\n"
    "black\ncomputer\nusermove d4\ngo\nusermove c4\n"
    "quit\n";

const WorkDir* workDir = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    static const WorkDir dir;
    workDir = &dir;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    workDir->writeBook(std::string_view(reinterpret_cast<const char*>(data), size));
    requireSoundConversation(kGames, 0);
    return 0;
}
