#include "Quarrowe.Common.Utils/StringExtensions.h"

#include "System/String.h"

namespace Quarrowe::Common::Utils {

std::string StringExtensions::RemoveWhitespace(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char32_t c : System::String::ToCodePoints(text)) {
        if (!System::String::IsWhiteSpace(c)) System::String::AppendUtf8(out, c);
    }
    return out;
}

std::optional<std::string> StringExtensions::RemoveWhitespace(const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    return RemoveWhitespace(std::string_view(*text));
}

std::optional<std::string> StringExtensions::NullIfEmpty(const std::optional<std::string>& text) {
    if (!text || text->empty()) return std::nullopt;
    return text;
}

std::string StringExtensions::EmptyIfNull(const std::optional<std::string>& text) {
    return text.value_or(std::string());
}

std::string StringExtensions::ValueOrDefault(const std::optional<std::string>& text, std::string_view defaultValue) {
    if (!text || text->empty()) return std::string(defaultValue);
    return *text;
}

} // namespace Quarrowe::Common::Utils
