/*
 * Tests and trims white space at the ends of UTF-8 text, where a space can take one, two or three
 * bytes. ASCII is checked by byte and the rest by comparing whole encoded sequences from one
 * shared table, so both methods agree on what counts.
 */
#include "Scripts/Game/Presentation/Tutorial/Utils/StringUtils.h"

#include <array>

namespace {

// The UTF-8 forms of the non-ASCII white-space characters.
constexpr std::array<std::string_view, 19> UnicodeSpaces = {
    "\xC2\x85",     "\xC2\xA0",     "\xE1\x9A\x80", "\xE2\x80\x80", "\xE2\x80\x81", "\xE2\x80\x82", "\xE2\x80\x83",
    "\xE2\x80\x84", "\xE2\x80\x85", "\xE2\x80\x86", "\xE2\x80\x87", "\xE2\x80\x88", "\xE2\x80\x89", "\xE2\x80\x8A",
    "\xE2\x80\xA8", "\xE2\x80\xA9", "\xE2\x80\xAF", "\xE2\x81\x9F", "\xE3\x80\x80"};

bool IsAsciiSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

} // namespace

bool StringUtils::StartsOrEndsWithWhitespace(std::string_view text) {
    if (text.empty()) return true;
    if (IsAsciiSpace(text.front()) || IsAsciiSpace(text.back())) return true;
    for (std::string_view space : UnicodeSpaces) {
        if (text.starts_with(space) || text.ends_with(space)) return true;
    }
    return false;
}

std::string StringUtils::Trim(std::string_view text) {
    bool changed = true;
    // Each pass removes at most one character and the loop ends on a pass that removes none, so
    // mixed runs go too: a space followed by "\xC2\xA0" takes one byte, then two.
    while (changed && !text.empty()) {
        changed = false;
        if (IsAsciiSpace(text.front())) {
            text.remove_prefix(1);
            changed = true;
            continue;
        }
        for (std::string_view space : UnicodeSpaces) {
            if (text.starts_with(space)) {
                text.remove_prefix(space.size());
                changed = true;
                break;
            }
        }
    }
    changed = true;
    // Text of white space alone is already empty here, so this loop is skipped.
    while (changed && !text.empty()) {
        changed = false;
        if (IsAsciiSpace(text.back())) {
            text.remove_suffix(1);
            changed = true;
            continue;
        }
        for (std::string_view space : UnicodeSpaces) {
            if (text.ends_with(space)) {
                text.remove_suffix(space.size());
                changed = true;
                break;
            }
        }
    }
    return std::string(text);
}
