#pragma once

#include <string_view>
#include <vector>

// The fields of a text cut at every single blank (the blank character only). Two adjacent
// blanks leave an empty field between them; empty fields at the end are dropped, so an empty
// text or a text of blanks has no field at all. The fields view into the text.
[[nodiscard]] std::vector<std::string_view> splitAtBlanks(std::string_view text);
