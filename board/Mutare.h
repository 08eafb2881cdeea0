#pragma once

#include "board/Position.h"

class Piesa;

// A move chosen by the search: the piece that moves and its destination. A record without a
// piece means that the side had no move at all.
struct Mutare {
    Piesa* p = nullptr;
    Position pos;

    [[nodiscard]] bool empty() const { return p == nullptr; }
};
