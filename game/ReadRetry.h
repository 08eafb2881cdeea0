#pragma once

#include <chrono>
#include <functional>

// How long the engine bears with an input whose reads fail. Failed reads in a row are counted
// and any read that returns data starts the count afresh. Each failure is followed by a pause
// before the next try, 1 ms at first and twice as long each time up to 100 ms, so that a fault
// of some seconds passes while the engine waits; the hundredth failure in a row, more than nine
// seconds after the first, gives up.
class ReadRetry {
public:
    // Pauses the thread; the engine sleeps, tests keep a clock of their own.
    using Wait = std::function<void(std::chrono::milliseconds)>;

    static constexpr int kMaxFailuresInARow = 100;
    static constexpr std::chrono::milliseconds kFirstPause{1};
    static constexpr std::chrono::milliseconds kLongestPause{100};

    // An empty `wait` sleeps.
    explicit ReadRetry(Wait wait = {});

    // Notes a failed read. Returns false at the hundredth in a row; otherwise pauses and
    // returns true: the read is worth another try.
    [[nodiscard]] bool tryAgainAfterFailure();

    // Notes a read that returned data: the next failure is the first of a new series.
    void dataArrived();

private:
    Wait wait_;
    int failuresInARow_ = 0;
    std::chrono::milliseconds nextPause_ = kFirstPause;
};
