#pragma once

#include <stdexcept>

// A failure that the engine reports in its own words, as one line on standard error. xboard
// reads that stream as engine output and takes system messages such as "No such file or
// directory" for a failure to start, so no system text is ever part of one.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
