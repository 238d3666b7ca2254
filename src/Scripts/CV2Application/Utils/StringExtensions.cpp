/*
 * Reads integers out of text, turns highlight markup into rich-text tags and normalises words and
 * white space. The highlight methods build their own opening and closing tags and share
 * ReplaceHighlight for the substitution. ExtractInteger and RemoveExtraWhitespace work on code
 * points, so a multi-byte character is judged whole, while ToUnderscoreCase matches bytes with a
 * regular expression. The only state kept between calls is that compiled expression and the
 * per-thread buffer in which the header's Build joins its texts.
 */
#include "Scripts/CV2Application/Utils/StringExtensions.h"

#include <algorithm>
#include <iterator>
#include <regex>

#include "Quarrowe.Common.Utils/RichTextUtils.h"
#include "System/NumberFormat.h"
#include "System/String.h"

namespace Quarrowe::CV2::Utils {

namespace {

constexpr std::string_view kOpen = "<highlight>";
constexpr std::string_view kClose = "</highlight>";

// The first digit (zero) of each run of ten decimal digits in the Basic Multilingual Plane: what
// the pattern's "\d" matches, on UTF-16 text, besides '0'..'9'.
constexpr char32_t kDigitZeros[] = {
    0x0660, 0x06F0, 0x07C0, 0x0966, 0x09E6, 0x0A66, 0x0AE6, 0x0B66, 0x0BE6, 0x0C66, 0x0CE6, 0x0D66,
    0x0DE6, 0x0E50, 0x0ED0, 0x0F20, 0x1040, 0x1090, 0x17E0, 0x1810, 0x1946, 0x19D0, 0x1A80, 0x1A90,
    0x1B50, 0x1BB0, 0x1C40, 0x1C50, 0xA620, 0xA8D0, 0xA900, 0xA9D0, 0xA9F0, 0xAA50, 0xABF0, 0xFF10,
};

bool IsDecimalDigit(char32_t c) {
    if (c >= '0' && c <= '9') return true;
    return std::any_of(std::begin(kDigitZeros), std::end(kDigitZeros),
                       [c](char32_t zero) { return c >= zero && c <= zero + 9; });
}

// Opening and closing tags are replaced independently, with no check that they pair up, so an
// unmatched highlight tag leaves an unmatched rich-text tag.
std::string ReplaceHighlight(std::string_view text, std::string_view open, std::string_view close) {
    return System::String::Replace(System::String::Replace(text, kOpen, open), kClose, close);
}

// Gives the opening tag only; the caller supplies the closing one.
std::string ColorTag(const Engine::Color& color) {
    return "<color=#" + Common::Utils::RichTextUtils::HexRGB(color) + ">";
}

} // namespace

std::int32_t StringExtensions::ExtractInteger(std::string_view text, std::int32_t defaultValue) {
    // The leftmost match of "([+-]?\d+)": a digit, or a sign right before one. The match is then read
    // as an invariant integer, which takes '0'..'9' only: a match with another digit gives the default.
    const std::u32string points = System::String::ToCodePoints(text);
    // The first match decides, since the loop body returns once it has one: "a99999999999 b5"
    // overflows and gives the default, not 5.
    for (std::size_t i = 0; i < points.size(); ++i) {
        // A sign counts only directly before a digit, so "--4" skips the first '-' and gives -4.
        const bool signed_ =
            (points[i] == '+' || points[i] == '-') && i + 1 < points.size() && IsDecimalDigit(points[i + 1]);
        if (!signed_ && !IsDecimalDigit(points[i])) continue;
        std::size_t end = signed_ ? i + 1 : i;
        while (end < points.size() && IsDecimalDigit(points[end])) ++end;
        std::string match;
        for (std::size_t k = i; k < end; ++k) {
            // Tested before the cast to char, which would cut a larger code point down to some
            // unrelated byte.
            if (points[k] >= 0x80) return defaultValue;
            match += static_cast<char>(points[k]);
        }
        std::int32_t value = 0;
        return System::Int32::TryParse(match, value) ? value : defaultValue;
    }
    return defaultValue;
}

std::int32_t StringExtensions::ValueOrDefault(std::optional<std::string_view> text, std::int32_t defaultValue) {
    return !text || text->empty() ? defaultValue : ExtractInteger(*text, defaultValue);
}

std::string StringExtensions::HighlightColorInString(std::string_view text, const Engine::Color& color) {
    return ReplaceHighlight(text, ColorTag(color), "</color>");
}

std::string StringExtensions::HighlightSizeInString(std::string_view text, int size) {
    return ReplaceHighlight(text, System::String::Format("<size={0}>", size), "</size>");
}

std::string StringExtensions::HighlightSizeAndColorInString(std::string_view text, int size, const Engine::Color& color,
                                                            bool isBold) {
    // The closing tags below mirror this order (bold, size, colour) in reverse, which keeps the
    // nesting balanced; change both together. {1} is already a complete colour tag.
    const std::string open =
        System::String::Format(isBold ? "<b><size={0}>{1}" : "<size={0}>{1}", size, ColorTag(color));
    return ReplaceHighlight(text, open, isBold ? "</color></size></b>" : "</color></size>");
}

std::string StringExtensions::HighlightBoldInString(std::string_view text) {
    return ReplaceHighlight(text, "<b>", "</b>");
}

std::string StringExtensions::Color32ToHex(const Engine::Color32& color) {
    // Two digits per channel, zero-padded: (255, 128, 10) gives "#FF800A".
    return System::String::Format("#{0:X2}{1:X2}{2:X2}", color.r, color.g, color.b);
}

std::string StringExtensions::ToSpriteTag(std::string_view name) {
    return "<sprite name=\"" + std::string(name) + "\">";
}

// The letters themselves are not changed here, only wrapped in a tag.
std::string StringExtensions::Lowercase(std::string_view text) {
    return "<lowercase>" + std::string(text) + "</lowercase>";
}

std::string StringExtensions::NoBreak(std::string_view text) { return "<nobr>" + std::string(text) + "</nobr>"; }

// Build holds this reference while it translates, so a nested Build on the same thread would clear
// the text in progress.
std::string& StringExtensions::SharedBuilder() {
    thread_local std::string builder;
    return builder;
}

std::string StringExtensions::ToUnderscoreCase(std::string_view text) {
    // The first alternative that matches wins, so their order matters: "HTTPServer" splits into
    // "HTTP" and "Server" because the capitals with a lookahead come before the plain run of
    // capitals, which would take "HTTPS". Characters that no alternative takes, such as '-' or a
    // space, are dropped and end a word.
    static const std::regex words(
        R"(([A-Z][a-z]+)|(\d*[a-z]+)|(\d+[A-Z]?(?=[A-Z][a-z]+|$))|(\d+)|([A-Z]+(?=[A-Z][a-z]+))|([A-Z]+))");
    std::string out;
    const std::string subject(text);
    for (auto it = std::sregex_iterator(subject.begin(), subject.end(), words); it != std::sregex_iterator(); ++it) {
        if (!out.empty()) out += '_';
        out += it->str();
    }
    return System::String::ToLowerInvariant(out);
}

std::string StringExtensions::RemoveExtraWhitespace(std::string_view text) {
    std::string out;
    bool pendingSpace = false;
    // Trimming first matters: leading white space would otherwise set pendingSpace and put a space
    // at the start of the result.
    for (const char32_t c : System::String::ToCodePoints(System::String::Trim(text))) {
        if (System::String::IsWhiteSpace(c)) {
            pendingSpace = true;
            continue;
        }
        // The space is written only once another visible character follows, so "a \n b" gives "a
        // b".
        if (pendingSpace) out += ' ';
        pendingSpace = false;
        System::String::AppendUtf8(out, c);
    }
    return out;
}

} // namespace Quarrowe::CV2::Utils
