/*
 * Cuts a view before each blank, then takes the rest after the last blank even when it is empty.
 */
#include "game/SplitAtBlanks.h"

std::vector<std::string_view> splitAtBlanks(std::string_view text) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t blank = text.find(' ', start);
        if (blank == std::string_view::npos) {
            fields.push_back(text.substr(start));
            break;
        }
        fields.push_back(text.substr(start, blank - start));
        start = blank + 1;
    }
    // Text "a b  " gives a, b, "" and "" here, and this loop leaves a and b.
    while (!fields.empty() && fields.back().empty())
        fields.pop_back();
    return fields;
}
