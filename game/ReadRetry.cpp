/*
 * Counts failed reads in a row and pauses before each retry, each pause doubling until capped.
 */
#include "game/ReadRetry.h"

#include <algorithm>
#include <thread>
#include <utility>

ReadRetry::ReadRetry(Wait wait) : wait_(std::move(wait)) {
    if (!wait_)
        wait_ = [](std::chrono::milliseconds pause) { std::this_thread::sleep_for(pause); };
}

bool ReadRetry::tryAgainAfterFailure() {
    if (++failuresInARow_ >= kMaxFailuresInARow)
        return false;
    wait_(nextPause_);
    // Pauses go 1, 2, 4, ..., 64 ms, then stay at 100.
    nextPause_ = std::min(nextPause_ * 2, kLongestPause);
    return true;
}

void ReadRetry::dataArrived() {
    failuresInARow_ = 0;
    nextPause_ = kFirstPause;
}
