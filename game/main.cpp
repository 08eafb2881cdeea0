#include <unistd.h>

#include <csignal>
#include <iostream>
#include <istream>

#include "game/Comunicare.h"
#include "game/FileDescriptorBuffer.h"

// The engine takes no options: its arguments are ignored.
int main() {
    // xboard interrupts the engine with SIGINT before it relays each of the opponent's moves;
    // its default action would end the engine in the middle of a game.
    std::signal(SIGINT, SIG_IGN);
    // Standard input is read with read(2), so that a failed read is reported and retried
    // instead of being taken for the end of the input, as std::cin would.
    FileDescriptorBuffer standardInput(STDIN_FILENO);
    std::istream in(&standardInput);
    Comunicare::input(in, std::cout);
    return 0;
}
