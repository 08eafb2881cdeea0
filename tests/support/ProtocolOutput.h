#pragma once

#include <optional>
#include <string>
#include <string_view>

// Whether the engine may write this line (without its line end): one of the three feature
// lines, "Ready", "resign", "1/2-1/2 {Stalemate}", "move " and a non-empty move text, or
// "Illegal move: " and the received text. Move texts hold no blank.
[[nodiscard]] bool isEngineLine(std::string_view line);

// Describes the first line of the output that the engine may not write, or an output that
// does not end with a line end; nothing when every line is one the engine may write.
[[nodiscard]] std::optional<std::string> findMalformedOutput(std::string_view output);
