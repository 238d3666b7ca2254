#pragma once
// Text helpers with the runtime's rules. Strings are UTF-8; wherever characters are counted or
// cut, the count is in UTF-16 code units, as the Utf16 helpers here count them.
//
// Bytes that are not valid UTF-8 are read as U+FFFD, one unit each. A cut that falls between the
// two halves of a surrogate pair (an emoji, say) keeps the half inside the cut as U+FFFD: a lone
// surrogate has no UTF-8 form, and the unit count stays that of the UTF-16 text.
//
// Comparisons are ordinal. Ignoring case folds with invariant simple case mapping (ASCII,
// Latin-1, Latin Extended-A, Greek, Cyrillic); the dotted and dotless i keep their own case.
// Nothing depends on the current culture: these invariant rules hold everywhere.
#include <array>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <optional>
#include <ranges>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "System/Enum.h"
#include "System/NumberFormat.h"
#include "System/TypeTraits.h"

namespace System {

enum class StringComparison : int { Ordinal = 4, OrdinalIgnoreCase = 5 };
SYSTEM_ENUM(StringComparison, Ordinal, OrdinalIgnoreCase)

enum class StringSplitOptions : int { None = 0, RemoveEmptyEntries = 1, TrimEntries = 2 };
SYSTEM_FLAGS_ENUM(StringSplitOptions, None, RemoveEmptyEntries, TrimEntries)

namespace Detail {

struct FormatArg {
    const void* value;
    void (*append)(std::string& out, const void* value, std::string_view format);
};

std::string FormatComposite(std::string_view format, std::span<const FormatArg> args);

template <typename T>
struct IsSmartPointer : std::false_type {};
template <typename T>
struct IsSmartPointer<std::shared_ptr<T>> : std::true_type {};
template <typename T, typename D>
struct IsSmartPointer<std::unique_ptr<T, D>> : std::true_type {};

template <typename T>
concept HasFormatToString = requires(const T& v, std::string_view f) {
    { v.ToString(f) } -> std::convertible_to<std::string>;
};
template <typename T>
concept HasMemberToString = requires(const T& v) {
    { v.ToString() } -> std::convertible_to<std::string>;
};
template <typename T>
concept HasFreeToString = requires(const T& v) {
    { ToString(v) } -> std::convertible_to<std::string>;
};

template <typename T>
inline constexpr bool kUnsupportedArgument = false;

// How one argument becomes text. The extension point for other types is a ToString() member (and
// optionally ToString(std::string_view format), used when the item has a format), or a free
// ToString(const T&) in the type's namespace.
template <typename T>
void AppendValue(std::string& out, const T& value, std::string_view format) {
    if constexpr (std::is_array_v<T> && std::is_same_v<std::remove_cv_t<std::remove_extent_t<T>>, char>) {
        out.append(value, strnlen(value, std::extent_v<T>));
    } else if constexpr (std::is_same_v<T, const char*> || std::is_same_v<T, char*>) {
        if (value != nullptr) out += value;
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        out += std::string_view(value);
    } else if constexpr (std::is_same_v<T, std::nullptr_t>) {
    } else if constexpr (std::is_same_v<T, bool>) {
        out += value ? "True" : "False";
    } else if constexpr (std::is_same_v<T, char>) {
        out += value;
    } else if constexpr (IntegerNumber<T> || std::is_floating_point_v<T>) {
        out += format.empty() ? System::ToString(value) : System::ToString(value, format);
    } else if constexpr (std::is_enum_v<T>) {
        static_assert(NamedEnum<T>, "an enum written as text needs a name table (SYSTEM_ENUM)");
        out += Enum::ToString(value, format);
    } else if constexpr (IsOptional<T>::value) {
        if (value.has_value()) AppendValue(out, *value, format);
    } else if constexpr (std::is_pointer_v<T> || IsSmartPointer<T>::value) {
        if (value != nullptr) AppendValue(out, *value, format);
    } else if constexpr (HasFormatToString<T> && HasMemberToString<T>) {
        out += format.empty() ? std::string(value.ToString()) : std::string(value.ToString(format));
    } else if constexpr (HasFormatToString<T>) {
        out += value.ToString(format);
    } else if constexpr (HasMemberToString<T>) {
        out += value.ToString();
    } else if constexpr (HasFreeToString<T>) {
        out += ToString(value);
    } else {
        static_assert(kUnsupportedArgument<T>, "no text form for this argument type");
    }
}

template <typename T>
void AppendErased(std::string& out, const void* value, std::string_view format) {
    AppendValue(out, *static_cast<const T*>(value), format);
}

} // namespace Detail

class String {
public:
    String() = delete;

    static constexpr std::string_view Empty{};

    // Composite formatting: "{index[,alignment][:format]}", "{{" and "}}" for braces. A positive
    // alignment pads on the left, a negative one on the right, counted in UTF-16 units. Throws
    // FormatException for an index beyond the arguments or malformed items.
    template <typename... Args>
    static std::string Format(std::string_view format, const Args&... args) {
        const std::array<Detail::FormatArg, sizeof...(Args)> list{
            Detail::FormatArg{static_cast<const void*>(std::addressof(args)), &Detail::AppendErased<Args>}...};
        return Detail::FormatComposite(format, list);
    }

    // The value's text as Format writes an argument.
    template <typename T>
    static std::string ValueToString(const T& value, std::string_view format = {}) {
        std::string out;
        Detail::AppendValue(out, value, format);
        return out;
    }

    template <std::ranges::input_range R>
    static std::string Join(std::string_view separator, const R& values) {
        std::string out;
        bool first = true;
        for (const auto& value : values) {
            if (!first) out += separator;
            first = false;
            Detail::AppendValue(out, value, {});
        }
        return out;
    }
    static std::string Join(std::string_view separator, std::initializer_list<std::string_view> values) {
        return Join<std::initializer_list<std::string_view>>(separator, values);
    }

    static bool IsNullOrEmpty(std::string_view text) noexcept { return text.empty(); }
    static bool IsNullOrEmpty(const char* text) noexcept { return text == nullptr || *text == '\0'; }
    static bool IsNullOrEmpty(const std::string* text) noexcept { return text == nullptr || text->empty(); }
    static bool IsNullOrEmpty(const std::optional<std::string>& text) noexcept { return !text || text->empty(); }
    static bool IsNullOrWhiteSpace(std::string_view text) noexcept;
    static bool IsNullOrWhiteSpace(const char* text) noexcept {
        return text == nullptr || IsNullOrWhiteSpace(std::string_view(text));
    }
    static bool IsNullOrWhiteSpace(const std::string* text) noexcept {
        return text == nullptr || IsNullOrWhiteSpace(std::string_view(*text));
    }
    static bool IsNullOrWhiteSpace(const std::optional<std::string>& text) noexcept {
        return !text || IsNullOrWhiteSpace(std::string_view(*text));
    }

    // White space as the runtime's char.IsWhiteSpace defines it (Unicode separators included).
    static bool IsWhiteSpace(char32_t c) noexcept;
    static std::string Trim(std::string_view text);
    static std::string TrimStart(std::string_view text);
    static std::string TrimEnd(std::string_view text);
    // Trim the characters (code points) listed in trimChars.
    static std::string Trim(std::string_view text, std::string_view trimChars);
    static std::string TrimStart(std::string_view text, std::string_view trimChars);
    static std::string TrimEnd(std::string_view text, std::string_view trimChars);

    static std::vector<std::string> Split(std::string_view text, char separator,
                                          StringSplitOptions options = StringSplitOptions::None);
    // Splits at any of the separators.
    static std::vector<std::string> Split(std::string_view text, std::initializer_list<char> separators,
                                          StringSplitOptions options = StringSplitOptions::None);
    // An empty separator gives the whole text as the one entry.
    static std::vector<std::string> Split(std::string_view text, std::string_view separator,
                                          StringSplitOptions options = StringSplitOptions::None);

    static bool Equals(std::string_view a, std::string_view b, StringComparison comparison = StringComparison::Ordinal);
    static bool EqualsIgnoreCase(std::string_view a, std::string_view b) noexcept;
    // Negative, zero or positive, comparing UTF-16 units (not UTF-8 bytes).
    static int CompareOrdinal(std::string_view a, std::string_view b);
    static int CompareOrdinalIgnoreCase(std::string_view a, std::string_view b);
    static int Compare(std::string_view a, std::string_view b, StringComparison comparison);
    static bool StartsWith(std::string_view text, std::string_view value,
                           StringComparison comparison = StringComparison::Ordinal);
    static bool EndsWith(std::string_view text, std::string_view value,
                         StringComparison comparison = StringComparison::Ordinal);
    static bool Contains(std::string_view text, std::string_view value,
                         StringComparison comparison = StringComparison::Ordinal);
    static bool Contains(std::string_view text, char value) noexcept {
        return text.find(value) != std::string_view::npos;
    }
    // Every occurrence, left to right; an empty oldValue throws ArgumentException.
    static std::string Replace(std::string_view text, std::string_view oldValue, std::string_view newValue);

    static std::string ToUpperInvariant(std::string_view text);
    static std::string ToLowerInvariant(std::string_view text);
    static char32_t ToUpperInvariant(char32_t c) noexcept;
    static char32_t ToLowerInvariant(char32_t c) noexcept;

    static int Utf16Length(std::string_view text) noexcept;
    // The runtime's Substring in UTF-16 units; ArgumentOutOfRangeException outside the text.
    static std::string Utf16Substring(std::string_view text, int startIndex);
    static std::string Utf16Substring(std::string_view text, int startIndex, int length);
    // The first maxLength units, or the whole text when it is shorter ("cut at 400 characters").
    static std::string Utf16Truncate(std::string_view text, int maxLength);
    // Index in UTF-16 units of the first occurrence at or after startIndex, or -1.
    static int Utf16IndexOf(std::string_view text, std::string_view value, int startIndex = 0,
                            StringComparison comparison = StringComparison::Ordinal);
    // Pads to totalWidth UTF-16 units.
    static std::string PadLeft(std::string_view text, int totalWidth, char padding = ' ');
    static std::string PadRight(std::string_view text, int totalWidth, char padding = ' ');

    // UTF-8 <-> code points; bad bytes read as U+FFFD, surrogates and out-of-range values are
    // written as U+FFFD.
    static std::u32string ToCodePoints(std::string_view text);
    // The same into out, in place of what it held; out keeps its room.
    static void ToCodePoints(std::string_view text, std::u32string& out);
    static void AppendUtf8(std::string& out, char32_t c);
};

} // namespace System
