#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/Opening.h"

// Walks a book through steps in order: "+Nf3" is a move that the book did not choose (the
// opponent's, or one of the engine's from its search), "?Nf6" a request that the book must
// answer with Nf6, which is then played, "?" one it must answer with nothing. Failures go to the
// calling test. Header only: the test support library does not link GoogleTest.
inline void expectBookSteps(Opening& book, const std::vector<std::string>& steps) {
    int moves = 0;
    for (const std::string& step : steps) {
        SCOPED_TRACE(step);
        if (step[0] == '+') {
            book.follow(step.substr(1));
            ++moves;
            continue;
        }
        const std::optional<std::string> expected =
            step.size() > 1 ? std::optional<std::string>(step.substr(1)) : std::nullopt;
        const std::optional<std::string> answer = book.getNextMove();
        EXPECT_EQ(answer, expected) << "after " << moves << " moves";
        if (answer) {
            book.follow(*answer);
            ++moves;
        }
    }
}
