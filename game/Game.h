#pragma once

#include <string>
#include <vector>

// The game in progress. The side to move, the engine's colour and the two move histories
// live once per process and are reset by every new game.
class Game {
public:
    // The side to move: 1 White, -1 Black; 0 before the first game.
    static int activePlayer;
    // The engine's colour; 0 before the first game.
    static int myColor;
    // The opponent's move texts of the current game, exactly as received.
    static std::vector<std::string> oHistory;
    // The engine's move texts of the current game.
    static std::vector<std::string> myHistory;
};
