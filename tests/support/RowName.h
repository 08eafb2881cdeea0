#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// A GoogleTest name for a table row that shows the row's text: letters and digits as they
// stand, '+' as "Check", '#' as "Mate", '=' as "Eq", '-' and blanks as '_', any other byte as
// its hex code, then the row's index, since several rows may share a text ("Nf3_4",
// "O_O_Check_12", "Empty_0").
[[nodiscard]] std::string rowName(std::string_view text, std::size_t index);
