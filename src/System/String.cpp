/*
 * Implements string operations on UTF-8 text with results and positions that follow UTF-16 rules.
 * Nearly everything rests on Decode, which turns bytes into code points and never fails: malformed
 * input becomes U+FFFD. Comparison, searching and trimming work on those code points or on UTF-16
 * units made from them, while ordinal equality, splitting and replacing work directly on bytes.
 * Functions that build text from code points write it back through AppendUtf8. Indexes and widths
 * in the public functions count UTF-16 units, not bytes.
 */
#include "System/String.h"

#include <algorithm>

#include "System/Exception.h"

namespace System {

namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr const char* kBadFormat = "Input string was not in a correct format.";
constexpr const char* kBadIndex =
    "Index (zero based) must be greater than or equal to zero and less than the size of the argument list.";

// Decodes the code point at text[i] and advances i; a malformed sequence yields U+FFFD for its
// first byte.
char32_t Decode(std::string_view text, std::size_t& i) noexcept {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    // The caller must make sure that i is below text.size(); the first byte is read without a
    // check.
    const unsigned char b0 = byte(i);
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    int length = 0;
    char32_t cp = 0;
    char32_t minimum = 0;
    // C0 and C1 could only start overlong forms and F5 upwards only values past U+10FFFF, so they
    // fall to the last branch together with stray continuation bytes. For C3 A9 the lead gives 3,
    // and the loop below makes (3 << 6) | 0x29 = 0xE9.
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        length = 2;
        cp = b0 & 0x1F;
        minimum = 0x80;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        length = 3;
        cp = b0 & 0x0F;
        minimum = 0x800;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        length = 4;
        cp = b0 & 0x07;
        minimum = 0x10000;
    } else {
        ++i;
        return kReplacement;
    }
    // A sequence cut off by the end of the text is caught here, before the loop could read past
    // it.
    if (i + static_cast<std::size_t>(length) > text.size()) {
        ++i;
        return kReplacement;
    }
    for (int k = 1; k < length; ++k) {
        const unsigned char b = byte(i + static_cast<std::size_t>(k));
        if ((b & 0xC0) != 0x80) {
            // Only the lead byte is consumed, so a valid character right behind a broken sequence
            // survives: C3 41 gives U+FFFD and then 'A'.
            ++i;
            return kReplacement;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    // Refuses overlong forms, surrogates and values past the Unicode limit, which the lead byte
    // alone does not rule out. E0 80 80 decodes to 0, below the minimum 0x800, and ED A0 80
    // decodes to the surrogate 0xD800.
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++i;
        return kReplacement;
    }
    i += static_cast<std::size_t>(length);
    return cp;
}

// Code points from U+10000 take a surrogate pair. A malformed byte counts as one unit, because it
// decodes to U+FFFD.
int Units(char32_t cp) noexcept { return cp >= 0x10000 ? 2 : 1; }

void AppendUnits(std::u16string& out, char32_t cp) {
    if (cp >= 0x10000) {
        // For U+1F600, v is 0xF600: its upper ten bits, 0x3D, give D83D and its lower ten bits,
        // 0x200, give DE00.
        const char32_t v = cp - 0x10000;
        out += static_cast<char16_t>(0xD800 + (v >> 10));
        out += static_cast<char16_t>(0xDC00 + (v & 0x3FF));
    } else {
        out += static_cast<char16_t>(cp);
    }
}

std::u16string ToUnits(std::string_view text, bool upper) {
    std::u16string units;
    // The byte count is an upper limit for the units: one byte gives at most one unit, and a
    // four-byte sequence gives two.
    units.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        // Decode advances i, which is why this loop and the others like it have no increment of
        // their own.
        const char32_t cp = Decode(text, i);
        AppendUnits(units, upper ? String::ToUpperInvariant(cp) : cp);
    }
    return units;
}

int CompareUnits(const std::u16string& a, const std::u16string& b) noexcept {
    // Reduces the result to -1, 0 or 1, as the library promises only the sign of compare.
    const int c = a.compare(b);
    return c < 0 ? -1 : c > 0 ? 1 : 0;
}

using CodePointTest = bool (*)(char32_t, std::string_view);

// The unused second parameter gives this test the same signature as ListTest, so TrimWith can take
// either.
bool WhiteTest(char32_t c, std::string_view) { return String::IsWhiteSpace(c); }
bool ListTest(char32_t c, std::string_view list) {
    // The list is decoded again for each code point tested, so trimming costs the text length
    // times the list length.
    for (std::size_t i = 0; i < list.size();) {
        if (Decode(list, i) == c) return true;
    }
    return false;
}

// Records where the first kept code point starts and where the last one ends, then cuts only on
// the requested sides. For "  ab " first is 2 and last is 4: trimming both sides gives "ab", the
// start alone "ab " and the end alone "  ab".
std::string TrimWith(std::string_view text, bool start, bool end, CodePointTest test, std::string_view list) {
    std::size_t first = text.size();
    std::size_t last = 0;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t at = i;
        const char32_t cp = Decode(text, i);
        if (!test(cp, list)) {
            if (first == text.size()) first = at;
            last = i;
        }
    }
    // No kept code point starts at text.size(), so that value still means none was found, and the
    // result is empty whichever side was asked for.
    if (first == text.size()) return {};
    return std::string(text.substr(start ? first : 0, (end ? last : text.size()) - (start ? first : 0)));
}

void AddEntry(std::vector<std::string>& out, std::string_view entry, StringSplitOptions options) {
    // Trimming comes before the empty test, so an entry of spaces is dropped when both options are
    // set.
    std::string value =
        Enum::HasFlag(options, StringSplitOptions::TrimEntries) ? String::Trim(entry) : std::string(entry);
    if (value.empty() && Enum::HasFlag(options, StringSplitOptions::RemoveEmptyEntries)) return;
    out.push_back(std::move(value));
}

bool IsOdd(char32_t c) { return (c & 1) != 0; }

} // namespace

namespace Detail {

// Copies literal text up to a placeholder, parses its index, optional width and optional format
// text, appends the argument and starts again. "{{" and "}}" stand for single braces, so "{{0}}"
// gives "{0}". A lone or unclosed brace throws FormatException, and the partly built output is
// lost with it.
std::string FormatComposite(std::string_view format, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(format.size() + 16 * args.size());
    const std::size_t len = format.size();
    std::size_t pos = 0;
    const auto isDigit = [&](std::size_t at) { return format[at] >= '0' && format[at] <= '9'; };
    for (;;) {
        while (pos < len) {
            const char ch = format[pos++];
            if (ch == '}') {
                if (pos < len && format[pos] == '}') {
                    ++pos;
                    out += '}';
                    continue;
                }
                throw FormatException(kBadFormat);
            }
            if (ch == '{') {
                if (pos < len && format[pos] == '{') {
                    ++pos;
                    out += '{';
                    continue;
                }
                // Steps back onto the brace so that pos == len below can only mean the end of the
                // text. Otherwise a format ending in a single '{' would pass as complete.
                --pos;
                break;
            }
            out += ch;
        }
        if (pos == len) break;
        ++pos;
        if (pos == len || !isDigit(pos)) throw FormatException(kBadFormat);
        std::size_t index = 0;
        do {
            // The loop goes on only while the value is below 1,000,000, so one more digit gives at
            // most 9,999,999 and cannot overflow. The width below relies on the same limit to stay
            // within int.
            index = index * 10 + static_cast<std::size_t>(format[pos] - '0');
            if (++pos == len) throw FormatException(kBadFormat);
        } while (isDigit(pos) && index < 1'000'000);
        // Checked before the width and format text are parsed, so a bad index is reported even if
        // the rest of the placeholder is malformed too.
        if (index >= args.size()) throw FormatException(kBadIndex);
        while (pos < len && format[pos] == ' ') ++pos;
        bool leftJustify = false;
        int width = 0;
        if (pos < len && format[pos] == ',') {
            ++pos;
            while (pos < len && format[pos] == ' ') ++pos;
            if (pos == len) throw FormatException(kBadFormat);
            if (format[pos] == '-') {
                leftJustify = true;
                if (++pos == len) throw FormatException(kBadFormat);
            }
            if (!isDigit(pos)) throw FormatException(kBadFormat);
            do {
                width = width * 10 + (format[pos] - '0');
                if (++pos == len) throw FormatException(kBadFormat);
            } while (isDigit(pos) && width < 1'000'000);
        }
        while (pos < len && format[pos] == ' ') ++pos;
        std::string spec;
        if (pos < len && format[pos] == ':') {
            ++pos;
            for (;;) {
                if (pos == len) throw FormatException(kBadFormat);
                const char ch = format[pos++];
                if (ch == '{') {
                    if (pos < len && format[pos] == '{') {
                        // A doubled brace inside the format text adds one brace to it: "{0:a}}b}"
                        // passes "a}b" to the argument.
                        ++pos;
                    } else {
                        throw FormatException(kBadFormat);
                    }
                } else if (ch == '}') {
                    if (pos < len && format[pos] == '}') {
                        ++pos;
                    } else {
                        // Leaves the closing brace unread for the common check below, which also
                        // serves placeholders without a format text.
                        --pos;
                        break;
                    }
                }
                spec += ch;
            }
        }
        // Also refuses whatever the parts above left unread, such as the 'x' in "{0 x}" or the
        // digits of a width beyond its limit.
        if (pos == len || format[pos] != '}') throw FormatException(kBadFormat);
        ++pos;
        // Without a width the argument can write straight into the output. Otherwise it goes to a
        // temporary string first, as its length must be known before left padding is written.
        if (width == 0) {
            args[index].append(out, args[index].value, spec);
            continue;
        }
        std::string text;
        args[index].append(text, args[index].value, spec);
        // Width counts UTF-16 units, so "ab" in "{0,5}" gets three spaces. Text longer than the
        // width is never cut, as pad is then negative.
        const int pad = width - String::Utf16Length(text);
        if (!leftJustify && pad > 0) out.append(static_cast<std::size_t>(pad), ' ');
        out += text;
        if (leftJustify && pad > 0) out.append(static_cast<std::size_t>(pad), ' ');
    }
    return out;
}

} // namespace Detail

bool String::IsWhiteSpace(char32_t c) noexcept {
    return c == 0x20 || (c >= 0x09 && c <= 0x0D) || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

// Empty text gives true, because the loop finds nothing that is not white space.
bool String::IsNullOrWhiteSpace(std::string_view text) noexcept {
    for (std::size_t i = 0; i < text.size();) {
        if (!IsWhiteSpace(Decode(text, i))) return false;
    }
    return true;
}

std::string String::Trim(std::string_view text) { return TrimWith(text, true, true, WhiteTest, {}); }
std::string String::TrimStart(std::string_view text) { return TrimWith(text, true, false, WhiteTest, {}); }
std::string String::TrimEnd(std::string_view text) { return TrimWith(text, false, true, WhiteTest, {}); }
std::string String::Trim(std::string_view text, std::string_view trimChars) {
    return TrimWith(text, true, true, ListTest, trimChars);
}
std::string String::TrimStart(std::string_view text, std::string_view trimChars) {
    return TrimWith(text, true, false, ListTest, trimChars);
}
std::string String::TrimEnd(std::string_view text, std::string_view trimChars) {
    return TrimWith(text, false, true, ListTest, trimChars);
}

std::vector<std::string> String::Split(std::string_view text, char separator, StringSplitOptions options) {
    return Split(text, {separator}, options);
}

std::vector<std::string> String::Split(std::string_view text, std::initializer_list<char> separators,
                                       StringSplitOptions options) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Compares single bytes. ASCII separators are fine within UTF-8 text, since the bytes of a
        // multi-byte sequence are all 0x80 or above.
        if (std::find(separators.begin(), separators.end(), text[i]) != separators.end()) {
            AddEntry(out, text.substr(start, i - start), options);
            start = i + 1;
        }
    }
    // The rest after the last separator is an entry too, even when empty: "a," gives "a" and ""
    // unless empty entries are removed.
    AddEntry(out, text.substr(start), options);
    return out;
}

std::vector<std::string> String::Split(std::string_view text, std::string_view separator, StringSplitOptions options) {
    std::vector<std::string> out;
    // An empty separator would match at every position without moving start forward, so the loop
    // below would not end. The whole text becomes one entry instead.
    if (separator.empty()) {
        AddEntry(out, text, options);
        return out;
    }
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(separator, start);
        if (at == std::string_view::npos) break;
        AddEntry(out, text.substr(start, at - start), options);
        // Matches do not overlap: "aaa" split at "aa" gives "" and "a".
        start = at + separator.size();
    }
    AddEntry(out, text.substr(start), options);
    return out;
}

bool String::Equals(std::string_view a, std::string_view b, StringComparison comparison) {
    return comparison == StringComparison::OrdinalIgnoreCase ? EqualsIgnoreCase(a, b) : a == b;
}

// Walks both texts with separate positions, because equal letters may differ in byte length:
// U+017F takes two bytes but its upper case is the one-byte 'S', so it equals "s". Different byte
// counts therefore prove nothing.
bool String::EqualsIgnoreCase(std::string_view a, std::string_view b) noexcept {
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        if (ToUpperInvariant(Decode(a, i)) != ToUpperInvariant(Decode(b, j))) return false;
    }
    // Both texts must be used up; otherwise a text would equal any longer one that starts with it.
    return i == a.size() && j == b.size();
}

// Goes through UTF-16 units because their order differs from byte order: U+1F600 starts with unit
// D83D and sorts before U+FF5E, though its UTF-8 bytes sort after.
int String::CompareOrdinal(std::string_view a, std::string_view b) {
    return CompareUnits(ToUnits(a, false), ToUnits(b, false));
}

// Folding to upper case decides where the characters between 'Z' and 'a' go: "a" becomes 0x41 and
// sorts before "_" at 0x5F, while lower case would sort after it.
int String::CompareOrdinalIgnoreCase(std::string_view a, std::string_view b) {
    return CompareUnits(ToUnits(a, true), ToUnits(b, true));
}

int String::Compare(std::string_view a, std::string_view b, StringComparison comparison) {
    return comparison == StringComparison::OrdinalIgnoreCase ? CompareOrdinalIgnoreCase(a, b) : CompareOrdinal(a, b);
}

bool String::StartsWith(std::string_view text, std::string_view value, StringComparison comparison) {
    if (comparison == StringComparison::Ordinal) return text.starts_with(value);
    std::size_t i = 0;
    std::size_t j = 0;
    while (j < value.size()) {
        // The end test must come first, since Decode may not be called at the end of the text.
        if (i == text.size() || ToUpperInvariant(Decode(text, i)) != ToUpperInvariant(Decode(value, j))) return false;
    }
    return true;
}

bool String::EndsWith(std::string_view text, std::string_view value, StringComparison comparison) {
    if (comparison == StringComparison::Ordinal) return text.ends_with(value);
    // UTF-8 is decoded from the front here, so both texts are expanded before their last code
    // points are lined up. Case mapping is one to one, which makes the two counts comparable.
    const std::u32string t = ToCodePoints(text);
    const std::u32string v = ToCodePoints(value);
    if (v.size() > t.size()) return false;
    for (std::size_t k = 0; k < v.size(); ++k) {
        if (ToUpperInvariant(t[t.size() - v.size() + k]) != ToUpperInvariant(v[k])) return false;
    }
    return true;
}

bool String::Contains(std::string_view text, std::string_view value, StringComparison comparison) {
    if (comparison == StringComparison::Ordinal) return text.find(value) != std::string_view::npos;
    return Utf16IndexOf(text, value, 0, comparison) >= 0;
}

std::string String::Replace(std::string_view text, std::string_view oldValue, std::string_view newValue) {
    // An empty search text would be found at the same place forever.
    if (oldValue.empty()) throw ArgumentException("String cannot be of zero length.");
    std::string out;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(oldValue, start);
        if (at == std::string_view::npos) break;
        out.append(text.substr(start, at - start));
        out.append(newValue);
        // The search continues behind the match in the source text, so inserted text is never
        // searched again.
        start = at + oldValue.size();
    }
    out.append(text.substr(start));
    return out;
}

// Maps one code point to one code point by the layout of each block: ASCII, Latin up to U+017F,
// Greek and Cyrillic up to U+052F. Whatever is not matched returns unchanged, including sharp s
// (U+00DF), whose full upper case would need two letters.
char32_t String::ToUpperInvariant(char32_t c) noexcept {
    if (c < 0x80) return c >= 'a' && c <= 'z' ? c - 32 : c;
    if (c < 0x100) {
        if (c == 0xB5) return 0x39C;
        // U+00F7 is the division sign, which sits among the letters and has no case.
        if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
        if (c == 0xFF) return 0x178;
        return c;
    }
    if (c < 0x180) {
        // Upper and lower case alternate here, but which of them is odd changes by range: 0x101
        // goes to 0x100, while in the next test 0x17A goes to 0x179. U+0131, U+0138 and U+0149 lie
        // outside both tests and stay as they are.
        if ((c <= 0x12F || (c >= 0x132 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) && IsOdd(c)) return c - 1;
        if (((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) && !IsOdd(c)) return c - 1;
        if (c == 0x17F) return 'S';
        return c;
    }
    if (c >= 0x370 && c <= 0x3FF) {
        if (c == 0x371 || c == 0x373 || c == 0x377) return c - 1;
        if (c >= 0x37B && c <= 0x37D) return c + 0x82;
        if (c == 0x3AC) return 0x386;
        if (c >= 0x3AD && c <= 0x3AF) return c - 37;
        // Final sigma shares its capital with the ordinary sigma. Subtracting 32 would give the
        // unassigned U+03A2, so the range below leaves it out.
        if (c == 0x3C2) return 0x3A3;
        if ((c >= 0x3B1 && c <= 0x3C1) || (c >= 0x3C3 && c <= 0x3CB)) return c - 32;
        if (c == 0x3CC) return 0x38C;
        if (c == 0x3CD || c == 0x3CE) return c - 63;
        // Symbol variants and letters whose partner lies at no regular distance. Several go one
        // way only: U+03D0 becomes U+0392, whose lower case is U+03B2.
        switch (c) {
        case 0x3D0: return 0x392;
        case 0x3D1: return 0x398;
        case 0x3D5: return 0x3A6;
        case 0x3D6: return 0x3A0;
        case 0x3D7: return 0x3CF;
        case 0x3F0: return 0x39A;
        case 0x3F1: return 0x3A1;
        case 0x3F2: return 0x3F9;
        case 0x3F3: return 0x37F;
        case 0x3F5: return 0x395;
        case 0x3F8: return 0x3F7;
        case 0x3FB: return 0x3FA;
        default: break;
        }
        if (c >= 0x3D9 && c <= 0x3EF && IsOdd(c)) return c - 1;
        return c;
    }
    if (c >= 0x400 && c <= 0x52F) {
        if (c >= 0x430 && c <= 0x44F) return c - 32;
        if (c >= 0x450 && c <= 0x45F) return c - 80;
        // This pair encloses the range handled next, U+04C1 to U+04CE, in which capitals are odd
        // instead of even.
        if (c == 0x4CF) return 0x4C0;
        if (c >= 0x4C1 && c <= 0x4CE) return IsOdd(c) ? c : c - 1;
        // U+0482 to U+0489 are left out, as they are a sign and combining marks without case.
        if (((c >= 0x460 && c <= 0x481) || (c >= 0x48A && c <= 0x4BF) || c >= 0x4D0) && IsOdd(c)) return c - 1;
        return c;
    }
    return c;
}

// Uses the same blocks as ToUpperInvariant but is not its exact inverse: U+00B5 goes up to U+039C,
// which comes down as U+03BC. A change to a regular range in one function usually needs its
// counterpart in the other.
char32_t String::ToLowerInvariant(char32_t c) noexcept {
    if (c < 0x80) return c >= 'A' && c <= 'Z' ? c + 32 : c;
    if (c < 0x100) return c >= 0xC0 && c <= 0xDE && c != 0xD7 ? c + 32 : c;
    if (c < 0x180) {
        if ((c <= 0x12F || (c >= 0x132 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) && !IsOdd(c)) return c + 1;
        if (((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) && IsOdd(c)) return c + 1;
        if (c == 0x178) return 0xFF;
        return c;
    }
    if (c >= 0x370 && c <= 0x3FF) {
        if (c == 0x370 || c == 0x372 || c == 0x376) return c + 1;
        if (c == 0x37F) return 0x3F3;
        if (c == 0x386) return 0x3AC;
        if (c >= 0x388 && c <= 0x38A) return c + 37;
        if (c == 0x38C) return 0x3CC;
        if (c == 0x38E || c == 0x38F) return c + 63;
        if ((c >= 0x391 && c <= 0x3A1) || (c >= 0x3A3 && c <= 0x3AB)) return c + 32;
        if (c == 0x3CF) return 0x3D7;
        if (c >= 0x3D8 && c <= 0x3EE && !IsOdd(c)) return c + 1;
        switch (c) {
        case 0x3F4: return 0x3B8;
        case 0x3F7: return 0x3F8;
        case 0x3F9: return 0x3F2;
        case 0x3FA: return 0x3FB;
        default: break;
        }
        // Returns U+03FD to U+03FF to U+037B to U+037D, undoing the +0x82 of the upper-case
        // mapping.
        if (c >= 0x3FD) return c - 0x82;
        return c;
    }
    if (c >= 0x400 && c <= 0x52F) {
        if (c <= 0x40F) return c + 80;
        if (c <= 0x42F) return c + 32;
        if (c == 0x4C0) return 0x4CF;
        if (c >= 0x4C1 && c <= 0x4CE) return IsOdd(c) ? c + 1 : c;
        if (((c >= 0x460 && c <= 0x481) || (c >= 0x48A && c <= 0x4BF) || c >= 0x4D0) && !IsOdd(c)) return c + 1;
        return c;
    }
    return c;
}

std::string String::ToUpperInvariant(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    // The byte length can change, so the reserve is only an estimate: U+017F shrinks to one byte
    // and a malformed byte grows to the three bytes of U+FFFD.
    for (std::size_t i = 0; i < text.size();) AppendUtf8(out, ToUpperInvariant(Decode(text, i)));
    return out;
}

std::string String::ToLowerInvariant(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) AppendUtf8(out, ToLowerInvariant(Decode(text, i)));
    return out;
}

int String::Utf16Length(std::string_view text) noexcept {
    int units = 0;
    for (std::size_t i = 0; i < text.size();) units += Units(Decode(text, i));
    return units;
}

std::string String::Utf16Substring(std::string_view text, int startIndex) {
    const int length = Utf16Length(text);
    if (startIndex < 0) throw ArgumentOutOfRangeException("StartIndex cannot be less than zero.");
    if (startIndex > length) throw ArgumentOutOfRangeException("startIndex cannot be larger than length of string.");
    return Utf16Substring(text, startIndex, length - startIndex);
}

std::string String::Utf16Substring(std::string_view text, int startIndex, int length) {
    if (startIndex < 0) throw ArgumentOutOfRangeException("StartIndex cannot be less than zero.");
    if (length < 0) throw ArgumentOutOfRangeException("Length cannot be less than zero.");
    const int total = Utf16Length(text);
    if (startIndex > total) throw ArgumentOutOfRangeException("startIndex cannot be larger than length of string.");
    // Subtracting from total avoids the overflow that startIndex + length could cause, and it
    // keeps the sum below within total.
    if (length > total - startIndex) {
        throw ArgumentOutOfRangeException("Index and length must refer to a location within the string.");
    }
    const int end = startIndex + length;
    std::string out;
    int unit = 0;
    for (std::size_t i = 0; i < text.size() && unit < end;) {
        const char32_t cp = Decode(text, i);
        // Units are counted from the start of the text, since UTF-8 gives no direct way to a unit
        // index. In "a" followed by U+1F600, a start of 0 and a length of 2 keep 'a' and then
        // reach only the first half of the pair, so U+FFFD is written for it.
        const int next = unit + Units(cp);
        if (unit >= startIndex && next <= end) {
            AppendUtf8(out, cp);
        } else if (next > startIndex) {
            // Only one half of a surrogate pair lies inside.
            AppendUtf8(out, kReplacement);
        }
        unit = next;
    }
    return out;
}

std::string String::Utf16Truncate(std::string_view text, int maxLength) {
    if (maxLength <= 0) return {};
    // Taking the smaller length keeps Utf16Substring from throwing when the text is already short
    // enough.
    return Utf16Substring(text, 0, std::min(maxLength, Utf16Length(text)));
}

// Searches by code point but takes and returns positions in UTF-16 units: 'a' behind U+1F600 is
// found at 2, not at 1 or at byte 4.
int String::Utf16IndexOf(std::string_view text, std::string_view value, int startIndex, StringComparison comparison) {
    const std::u32string t = ToCodePoints(text);
    const std::u32string v = ToCodePoints(value);
    int total = 0;
    for (char32_t cp : t) total += Units(cp);
    if (startIndex < 0 || startIndex > total) {
        throw ArgumentOutOfRangeException(
            "Index was out of range. Must be non-negative and less than the size of the collection.");
    }
    // An empty value is found at startIndex itself, even at the very end of the text.
    if (v.empty()) return startIndex;
    const bool ignoreCase = comparison == StringComparison::OrdinalIgnoreCase;
    int unit = 0;
    // Adding on the left avoids the unsigned wrap that t.size() - v.size() would give for a value
    // longer than the text.
    for (std::size_t k = 0; k + v.size() <= t.size(); ++k) {
        if (unit >= startIndex) {
            bool match = true;
            for (std::size_t m = 0; m < v.size() && match; ++m) {
                match = ignoreCase ? ToUpperInvariant(t[k + m]) == ToUpperInvariant(v[m]) : t[k + m] == v[m];
            }
            if (match) return unit;
        }
        // Counted for skipped positions too, or unit would no longer match k. If startIndex falls
        // inside a pair, the search begins at the next code point.
        unit += Units(t[k]);
    }
    return -1;
}

std::string String::PadLeft(std::string_view text, int totalWidth, char padding) {
    if (totalWidth < 0) throw ArgumentOutOfRangeException("Non-negative number required.");
    // The width counts UTF-16 units. A text that already fills it gives zero or a negative number
    // and is returned whole.
    const int pad = totalWidth - Utf16Length(text);
    std::string out;
    if (pad > 0) out.append(static_cast<std::size_t>(pad), padding);
    out += text;
    return out;
}

std::string String::PadRight(std::string_view text, int totalWidth, char padding) {
    if (totalWidth < 0) throw ArgumentOutOfRangeException("Non-negative number required.");
    const int pad = totalWidth - Utf16Length(text);
    std::string out(text);
    if (pad > 0) out.append(static_cast<std::size_t>(pad), padding);
    return out;
}

std::u32string String::ToCodePoints(std::string_view text) {
    std::u32string out;
    ToCodePoints(text, out);
    return out;
}

// Replaces what out held but lets a caller reuse its buffer over several calls. The reserve is
// always enough, as each code point uses at least one byte.
void String::ToCodePoints(std::string_view text, std::u32string& out) {
    out.clear();
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) out += Decode(text, i);
}

void String::AppendUtf8(std::string& out, char32_t c) {
    // Surrogates and values past U+10FFFF have no valid UTF-8 form, so the output stays well
    // formed whatever code point comes in.
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = kReplacement;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        // U+20AC shows the split: 0x20AC >> 12 is 2 and gives E2, the middle six bits are 2 and
        // give 82, and the last six are 0x2C and give AC.
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

} // namespace System
