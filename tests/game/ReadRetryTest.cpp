#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "game/ReadRetry.h"

namespace {

using std::chrono::milliseconds;

struct Pauses {
    std::vector<milliseconds> taken;
    [[nodiscard]] ReadRetry::Wait wait() {
        return [this](milliseconds pause) { taken.push_back(pause); };
    }
};

// The pauses double from 1 ms up to 100 ms; the hundredth failure in a row gives up at once.
TEST(ReadRetryTest, PausesGrowToTheLongestAndTheHundredthFailureInARowGivesUp) {
    Pauses pauses;
    ReadRetry retry(pauses.wait());
    for (int failure = 1; failure < ReadRetry::kMaxFailuresInARow; ++failure)
        ASSERT_TRUE(retry.tryAgainAfterFailure()) << failure;
    EXPECT_FALSE(retry.tryAgainAfterFailure());

    std::vector<milliseconds> expected = {milliseconds(1), milliseconds(2),  milliseconds(4),
                                          milliseconds(8), milliseconds(16), milliseconds(32),
                                          milliseconds(64)};
    expected.resize(ReadRetry::kMaxFailuresInARow - 1, milliseconds(100));
    EXPECT_EQ(pauses.taken, expected);
}

// Data between failures starts the count and the pauses afresh.
TEST(ReadRetryTest, DataStartsTheCountAndThePausesAfresh) {
    Pauses pauses;
    ReadRetry retry(pauses.wait());
    for (int series = 0; series < 3; ++series) {
        for (int failure = 1; failure < ReadRetry::kMaxFailuresInARow; ++failure)
            ASSERT_TRUE(retry.tryAgainAfterFailure());
        retry.dataArrived();
    }
    ASSERT_EQ(pauses.taken.size(), 3u * (ReadRetry::kMaxFailuresInARow - 1));
    EXPECT_EQ(pauses.taken[ReadRetry::kMaxFailuresInARow - 1], milliseconds(1));
    EXPECT_TRUE(retry.tryAgainAfterFailure());
    EXPECT_EQ(pauses.taken.back(), milliseconds(1));
}

// Without a wait of the caller's, the pauses are slept: eight failures take 1 + 2 + ... + 64 ms.
TEST(ReadRetryTest, PausesAreSleptByDefault) {
    ReadRetry retry;
    const auto start = std::chrono::steady_clock::now();
    for (int failure = 0; failure < 8; ++failure)
        ASSERT_TRUE(retry.tryAgainAfterFailure());
    EXPECT_GE(std::chrono::steady_clock::now() - start, milliseconds(127 + 100));
}

}  // namespace
