#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Longest line that a report may take on standard error, its line feed included. xboard gives
// up an engine that writes a line of some kilobytes, as if the engine had exited.
inline constexpr std::size_t kMaxReportLine = 200;

// Writes one of the engine's reports as one line on standard error. xboard reads that stream as
// engine output too, so every report starts with the engine's name, which no command of
// xboard's begins with, and is in the engine's own words: never a system message, which xboard
// may take for a failure to start. The line is printable ASCII: any other byte is written as
// \xHH. A line longer than kMaxReportLine is cut to fit and ends in "... (cut, N bytes)", N the
// length of the report's text as given.
void report(std::string_view text);

// A text that is not the engine's own (a word of the book), in double quotes, fit to stand in a
// report. Bytes outside printable ASCII, blanks included, are written as \xHH, a backslash as
// \\ and a double quote as \", so the text shows as one word of printable bytes that no line
// end, control character or phrase of xboard's can come out of; for the same reason the first
// letter of "Draw", "draw" and "offer", which xboard acts on wherever they stand in a line, is
// written as \xHH too. A text whose written form is longer than 40 bytes shows the beginning of
// it: "e4e4e4...e4..." (cut, 9000 bytes), the number the text's length in bytes.
[[nodiscard]] std::string inQuotes(std::string_view text);
