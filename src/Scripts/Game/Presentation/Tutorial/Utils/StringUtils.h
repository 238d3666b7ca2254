#pragma once
// The guard of the tutorial's element names.
#include <string>
#include <string_view>

struct StringUtils {
    StringUtils() = delete;

    // True for an empty text and for one whose first or last character is white space (ASCII
    // white space, the next-line control and the Unicode space separators).
    static bool StartsOrEndsWithWhitespace(std::string_view text);
    // Without the leading and trailing white space of the same set.
    static std::string Trim(std::string_view text);
};
