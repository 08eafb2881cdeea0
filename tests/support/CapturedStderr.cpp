/*
 * Swaps std::cerr's buffer for the string stream's and puts the previous buffer back on
 * destruction; captured_ is declared before previous_, so it exists when its buffer is taken.
 */
#include "tests/support/CapturedStderr.h"

#include <iostream>

CapturedStderr::CapturedStderr() : previous_(std::cerr.rdbuf(captured_.rdbuf())) {}

CapturedStderr::~CapturedStderr() {
    std::cerr.rdbuf(previous_);
}
