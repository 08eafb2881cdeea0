#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/Game.h"

// Plays the moves in order, each by the side to move: the engine's must be its book's answers,
// the opponent's go through processMove and must be played. Failures go to the calling test
// (wrap the call in ASSERT_NO_FATAL_FAILURE to stop there). Header only, as BookSteps.h.
inline void playFromBook(Game& game, const std::vector<std::string_view>& moves) {
    for (const std::string_view move : moves) {
        SCOPED_TRACE(move);
        if (Game::getActivePlayer() == Game::myColor) {
            ASSERT_EQ(game.getNextMove(), std::optional<std::string>(move));
        } else {
            ASSERT_EQ(game.processMove(std::string(move)), OpponentMove::Played);
        }
    }
}
