/*
 * Turns a table row's text into a GoogleTest-valid name byte by byte, then appends the row index.
 */
#include "tests/support/RowName.h"

#include <cctype>

std::string rowName(std::string_view text, std::size_t index) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string name;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // isalnum may accept bytes above 0x7F in some locales. The byte < 0x80 test sends those to
        // the hex branch.
        if (std::isalnum(byte) != 0 && byte < 0x80) {
            name += c;
        } else if (c == '+') {
            name += "Check";
        } else if (c == '#') {
            name += "Mate";
        } else if (c == '=') {
            name += "Eq";
        } else if (c == '-' || c == ' ') {
            name += '_';
        } else {
            // '!' becomes "x21", and "Nf3+" with index 4 gives "Nf3Check_4".
            name += 'x';
            name += kHex[byte >> 4];
            name += kHex[byte & 0xF];
        }
    }
    if (name.empty())
        name = "Empty";
    return name + '_' + std::to_string(index);
}
