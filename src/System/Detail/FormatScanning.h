#pragma once
// Pieces shared by the custom date and time-span format writers and readers.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace System::Detail {

inline constexpr std::int64_t PowersOfTen[] = {1, 10, 100, 1'000, 10'000, 100'000, 1'000'000, 10'000'000};

// Decimal digits of value, zero-padded on the left to width.
inline void AppendPadded(std::string& out, std::int64_t value, int width) {
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < width) out.append(static_cast<std::size_t>(width) - digits.size(), '0');
    out += digits;
}

// How many times the character at pos repeats from pos on.
inline int RepeatCount(std::string_view format, std::size_t pos) {
    std::size_t end = pos;
    while (end < format.size() && format[end] == format[pos]) ++end;
    return static_cast<int>(end - pos);
}

enum class QuotedError { None, DanglingEscape, Unterminated };

// Appends the quoted literal that starts at the opening quote at pos (a backslash escapes the next
// character); returns the characters consumed, or nothing with the reason set.
inline std::optional<std::size_t> ReadQuoted(std::string_view format, std::size_t pos, std::string& out,
                                             QuotedError& error) {
    const char quote = format[pos];
    std::size_t i = pos + 1;
    while (i < format.size()) {
        const char ch = format[i++];
        if (ch == quote) {
            error = QuotedError::None;
            return i - pos;
        }
        if (ch == '\\') {
            if (i >= format.size()) {
                error = QuotedError::DanglingEscape;
                return std::nullopt;
            }
            out += format[i++];
        } else {
            out += ch;
        }
    }
    error = QuotedError::Unterminated;
    return std::nullopt;
}

} // namespace System::Detail
