#pragma once
// Null-aware text helpers. A nullable text is std::optional<std::string>: absent is null.
#include <optional>
#include <string>
#include <string_view>

namespace Quarrowe::Common::Utils {

class StringExtensions {
public:
    StringExtensions() = delete;

    // Without any white-space character (the runtime's definition, Unicode separators included);
    // null stays null.
    static std::optional<std::string> RemoveWhitespace(const std::optional<std::string>& text);
    static std::string RemoveWhitespace(std::string_view text);

    static std::optional<std::string> NullIfEmpty(const std::optional<std::string>& text);
    static std::string EmptyIfNull(const std::optional<std::string>& text);
    // The default for null or empty.
    static std::string ValueOrDefault(const std::optional<std::string>& text, std::string_view defaultValue);
};

} // namespace Quarrowe::Common::Utils
