// Arbitrary bytes as a whole protocol conversation: the loop must answer only with lines the
// engine may write and keep the board of its current game sound after every line. The search
// looks one ply below each root move so that every "go" stays cheap.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/FuzzCheck.h"
#include "tests/support/WorkDir.h"

namespace {

// A book, so that the conversation can follow book lines as well as the search.
constexpr const char* kBook =
    "e4 c5 Nf3 d6 d4 cxd4 Nxd4 Nf6 Nc3\n"
    "e4 e5 Nf3 Nc6 Bb5 a6\n"
    "d4 d5 c4 e6 Nc3 Nf6\n";

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    static const WorkDir dir;
    dir.writeBook(kBook);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    requireSoundConversation(std::string(reinterpret_cast<const char*>(data), size), 1);
    return 0;
}
