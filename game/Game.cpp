#include "game/Game.h"

int Game::activePlayer = 0;
int Game::myColor = 0;
std::vector<std::string> Game::oHistory;
std::vector<std::string> Game::myHistory;
