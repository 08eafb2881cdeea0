#pragma once

#include <string>
#include <string_view>

// What xboard 4.9 makes of a line that the engine writes on standard error, which it reads as
// engine output: empty when it only shows the line, else what it takes the line for (a failure
// to start the engine, a move, a result, an error reply and the like). A line that breaks the
// engine's rule for its lines there counts too: at most 200 bytes with its line feed, and only
// printable ASCII. xboard gives up an engine that writes a line of some kilobytes.
[[nodiscard]] std::string xboardReading(std::string_view line);

// The same for every line of a text; empty when xboard only shows them all.
[[nodiscard]] std::string xboardReadingOfLines(std::string_view text);
