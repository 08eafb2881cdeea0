#include <csignal>
#include <iostream>

#include "game/Comunicare.h"

// The engine takes no options: its arguments are ignored.
int main() {
    // xboard interrupts the engine with SIGINT before it relays each of the opponent's moves;
    // its default action would end the engine in the middle of a game.
    std::signal(SIGINT, SIG_IGN);
    Comunicare::input(std::cin, std::cout);
    return 0;
}
