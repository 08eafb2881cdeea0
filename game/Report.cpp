#include "game/Report.h"

#include <iostream>

void report(std::string_view text) {
    std::cerr << "chessengine: " << text << '\n' << std::flush;
}
