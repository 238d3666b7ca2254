#include "Scripts/CV2Application/Utils/StringExtensions.h"

#include <regex>

#include "Quarrowe.Common.Utils/RichTextUtils.h"
#include "System/NumberFormat.h"
#include "System/String.h"

namespace Quarrowe::CV2::Utils {

namespace {

constexpr std::string_view kOpen = "<highlight>";
constexpr std::string_view kClose = "</highlight>";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string ReplaceHighlight(std::string_view text, std::string_view open, std::string_view close) {
    return System::String::Replace(System::String::Replace(text, kOpen, open), kClose, close);
}

std::string ColorTag(const Engine::Color& color) {
    return "<color=#" + Common::Utils::RichTextUtils::HexRGB(color) + ">";
}

} // namespace

std::int32_t StringExtensions::ExtractInteger(std::string_view text, std::int32_t defaultValue) {
    // The leftmost match of "([+-]?\d+)": a digit, or a sign right before one.
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool signed_ = (text[i] == '+' || text[i] == '-') && i + 1 < text.size() && IsDigit(text[i + 1]);
        if (!signed_ && !IsDigit(text[i])) continue;
        std::size_t end = signed_ ? i + 1 : i;
        while (end < text.size() && IsDigit(text[end])) ++end;
        std::int32_t value = 0;
        return System::Int32::TryParse(text.substr(i, end - i), value) ? value : defaultValue;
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

std::string StringExtensions::HighlightSizeAndColorInString(std::string_view text, int size,
                                                            const Engine::Color& color, bool isBold) {
    const std::string open =
        System::String::Format(isBold ? "<b><size={0}>{1}" : "<size={0}>{1}", size, ColorTag(color));
    return ReplaceHighlight(text, open, isBold ? "</color></size></b>" : "</color></size>");
}

std::string StringExtensions::HighlightBoldInString(std::string_view text) { return ReplaceHighlight(text, "<b>", "</b>"); }

std::string StringExtensions::Color32ToHex(const Engine::Color32& color) {
    return System::String::Format("#{0:X2}{1:X2}{2:X2}", color.r, color.g, color.b);
}

std::string StringExtensions::ToSpriteTag(std::string_view name) { return "<sprite name=\"" + std::string(name) + "\">"; }

std::string StringExtensions::Lowercase(std::string_view text) { return "<lowercase>" + std::string(text) + "</lowercase>"; }

std::string StringExtensions::NoBreak(std::string_view text) { return "<nobr>" + std::string(text) + "</nobr>"; }

std::string& StringExtensions::SharedBuilder() {
    thread_local std::string builder;
    return builder;
}

std::string StringExtensions::ToUnderscoreCase(std::string_view text) {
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
    for (const char32_t c : System::String::ToCodePoints(System::String::Trim(text))) {
        if (System::String::IsWhiteSpace(c)) {
            pendingSpace = true;
            continue;
        }
        if (pendingSpace) out += ' ';
        pendingSpace = false;
        System::String::AppendUtf8(out, c);
    }
    return out;
}

} // namespace Quarrowe::CV2::Utils
