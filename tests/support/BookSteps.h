#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/Game.h"
#include "game/Opening.h"

// Walks a book through steps in order: "+Nf3" is an opponent's move arriving in
// Game::oHistory, "?Nf6" a request that the book must answer with Nf6, "?" one it must answer
// with nothing. Failures go to the calling test. Header only: the test support library does not
// link GoogleTest.
inline void expectBookSteps(Opening& book, const std::vector<std::string>& steps) {
    for (const std::string& step : steps) {
        SCOPED_TRACE(step);
        if (step[0] == '+') {
            Game::oHistory.push_back(step.substr(1));
            continue;
        }
        const std::optional<std::string> expected =
            step.size() > 1 ? std::optional<std::string>(step.substr(1)) : std::nullopt;
        EXPECT_EQ(book.getNextMove(), expected) << "after " << Game::oHistory.size() << " moves";
    }
}
