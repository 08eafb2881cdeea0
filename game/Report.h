#pragma once

#include <string_view>

// Writes one of the engine's reports as one line on standard error. xboard reads that stream as
// engine output too, so every report starts with the engine's name, which no command of
// xboard's begins with, and is in the engine's own words: never a system message, which xboard
// may take for a failure to start.
void report(std::string_view text);
