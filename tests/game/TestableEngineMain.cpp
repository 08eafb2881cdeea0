// The engine with the search made repeatable, for the transcript tests: every coin toss
// between equal moves comes out 0, and "--depth N" lowers the search depth so a test game
// runs fast. Everything else is the engine's own main.
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <iostream>
#include <string_view>

#include "game/Comunicare.h"
#include "game/FileDescriptorBuffer.h"

int main(int argc, char** argv) {
    SearchOptions search;
    search.coinToss = [] { return 0; };
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::string_view(argv[i]) == "--depth")
            search.depth = std::atoi(argv[i + 1]);
    }
    std::signal(SIGINT, SIG_IGN);
    FileDescriptorBuffer standardInput(STDIN_FILENO);
    std::istream in(&standardInput);
    Comunicare::input(in, std::cout, search);
    return 0;
}
