#pragma once

#include "game/Failure.h"

// A read(2) that failed for a reason other than an interruption. Its text names the cause in
// the engine's own words ("a directory", "an input/output fault").
class ReadFailure : public Failure {
public:
    explicit ReadFailure(int error);

    [[nodiscard]] int error() const { return error_; }

private:
    int error_;
};
