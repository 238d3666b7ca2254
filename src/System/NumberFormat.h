#pragma once
// Number text in and out. Text is always culture-invariant ("." decimal point, "," group separator
// where a format asks for grouping) unless the caller passes its own NumberFormatInfo; the C locale
// is never consulted.
//
// Printing rules of the game's number text:
// - Every format of a float or double first rounds the value to 15 significant digits (7 for a
//   float), then to the digits the format shows. Both roundings are to nearest, ties away from
//   zero, the first decided on the exact decimal expansion of the binary value: the double 2.675
//   (really 2.67499...) is 2.67500000000000 and "F2" gives "2.68"; 16777216f with "F0" gives
//   "16777220".
// - ToString(x) and "G" write those 15 (7) digits without trailing zeros: 0.1 + 0.2 gives "0.3",
//   1/3f "0.3333333"; scientific notation ("1E+20", "1E-05", "1.401298E-45") once the decimal
//   exponent passes 15 digits for a double (7 for a float) or the value is below 0.0001.
// - "R" writes the 15 (7) digits when they read back to the same value, else 17 (9):
//   0.1 + 0.2 gives "0.30000000000000004". "G" with more than 15 (7) digits and "E" with more than
//   14 (6) decimals work from 17 (9) significant digits.
// - Standard formats: a letter and an optional precision ("N0", "F2", "X8", "P0", "E", "G", "R",
//   "D4", "C"); a precision above 99 throws FormatException. Anything else is a custom pattern
//   ("0.##", "#,##0", "00.000", "0.#%", "0;(0);zero"). Integers are exact: no first rounding.
// - A value whose shown digits are all zero prints without its sign ("-0.001" with "F2" gives
//   "0.00", -0.06 with "N0" gives "0", -0.0 gives "0"), and "0.##" shows no decimals for it.
// - "P" multiplies by 100 and writes the invariant culture's pattern "n %" (with a space: 0.5 gives
//   "50.00 %"); "C" writes the invariant currency sign "¤" and "(¤n)" for negatives.
// - NaN and the infinities print as "NaN", "Infinity" and "-Infinity" under every format.
// - An invalid standard specifier (an unknown letter, "D" or "X" of a floating value, "R" of an
//   integer) throws FormatException("Format specifier was invalid.").
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace System {

struct NumberFormatInfo {
    std::string NegativeSign = "-";
    std::string PositiveSign = "+";
    std::string NumberDecimalSeparator = ".";
    std::string NumberGroupSeparator = ",";
    // The last size repeats; a last size of 0 leaves the remaining digits ungrouped.
    std::vector<int> NumberGroupSizes{3};
    // Decimals of "N" and "F" without a precision.
    int NumberDecimalDigits = 2;
    std::string PercentSymbol = "%";
    std::string PerMilleSymbol = "\u2030";
    int PercentDecimalDigits = 2;
    std::string CurrencySymbol = "\u00A4";
    int CurrencyDecimalDigits = 2;
    std::string NaNSymbol = "NaN";
    std::string PositiveInfinitySymbol = "Infinity";
    std::string NegativeInfinitySymbol = "-Infinity";

    static const NumberFormatInfo& InvariantInfo();
};

template <typename T>
concept IntegerNumber =
    std::integral<T> && !std::same_as<std::remove_cv_t<T>, bool> && !std::same_as<std::remove_cv_t<T>, char> &&
    !std::same_as<std::remove_cv_t<T>, char8_t> && !std::same_as<std::remove_cv_t<T>, char16_t> &&
    !std::same_as<std::remove_cv_t<T>, char32_t> && !std::same_as<std::remove_cv_t<T>, wchar_t>;

namespace Detail {
// magnitude and sign of the value; bits is its two's-complement pattern for "X", width its size in bits.
std::string FormatInteger(std::uint64_t magnitude, bool negative, std::uint64_t bits, int width,
                          std::string_view format, const NumberFormatInfo& info);
std::string FormatInteger(std::uint64_t magnitude, bool negative);

template <IntegerNumber T>
std::uint64_t Magnitude(T value) {
    if constexpr (std::is_signed_v<T>) {
        const auto wide = static_cast<std::int64_t>(value);
        // Negating in unsigned arithmetic keeps the smallest value defined.
        return wide < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(wide) : static_cast<std::uint64_t>(wide);
    } else {
        return static_cast<std::uint64_t>(value);
    }
}
} // namespace Detail

template <IntegerNumber T>
std::string ToString(T value) {
    return Detail::FormatInteger(Detail::Magnitude(value), value < 0);
}

template <IntegerNumber T>
std::string ToString(T value, std::string_view format,
                     const NumberFormatInfo& info = NumberFormatInfo::InvariantInfo()) {
    const auto bits = static_cast<std::uint64_t>(static_cast<std::make_unsigned_t<T>>(value));
    return Detail::FormatInteger(Detail::Magnitude(value), value < 0, bits, static_cast<int>(sizeof(T) * 8), format,
                                 info);
}

std::string ToString(float value);
std::string ToString(double value);
std::string ToString(float value, std::string_view format,
                     const NumberFormatInfo& info = NumberFormatInfo::InvariantInfo());
std::string ToString(double value, std::string_view format,
                     const NumberFormatInfo& info = NumberFormatInfo::InvariantInfo());
// "True" / "False", as the runtime writes booleans.
std::string ToString(bool value);
std::string ToString(char value);

// What floating text may hold besides digits.
enum class NumberStyles : int {
    None = 0,
    AllowLeadingWhite = 0x1,
    AllowTrailingWhite = 0x2,
    AllowLeadingSign = 0x4,
    AllowDecimalPoint = 0x20,
    AllowThousands = 0x40,
    AllowExponent = 0x80,
    // White space around, a leading sign, a decimal point and an exponent.
    Float = 0xA7,
    // Float and group separators: what Single and Double read when given no styles.
    FloatAndThousands = 0xE7,
};
constexpr NumberStyles operator|(NumberStyles a, NumberStyles b) {
    return static_cast<NumberStyles>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr NumberStyles operator&(NumberStyles a, NumberStyles b) {
    return static_cast<NumberStyles>(static_cast<int>(a) & static_cast<int>(b));
}

// Invariant parsing. Integers: white space around, an optional leading sign, decimal digits.
// Floating values: what the styles allow, a group separator being "," anywhere after the first
// digit before the decimal point ("1,000.25" and "1,5" read as 1000.25 and 15); besides, only the
// exact symbols "NaN", "Infinity" and "-Infinity" ("nan" and "+Infinity" are bad text). Digits
// that are all zero read as positive zero ("-0" is 0). NUL characters may follow a number.
// Parse throws FormatException ("Input string was not in a correct format.") on bad text and
// OverflowException ("Value was either too large or too small for an Int32." and so on) out of
// range; a floating value too small for the type reads as zero of its sign. TryParse returns
// false and sets the result to 0 instead.
struct Int32 {
    static constexpr std::int32_t MinValue = INT32_MIN;
    static constexpr std::int32_t MaxValue = INT32_MAX;
    static std::int32_t Parse(std::string_view text);
    static bool TryParse(std::string_view text, std::int32_t& result) noexcept;
};
struct Int64 {
    static constexpr std::int64_t MinValue = INT64_MIN;
    static constexpr std::int64_t MaxValue = INT64_MAX;
    static std::int64_t Parse(std::string_view text);
    static bool TryParse(std::string_view text, std::int64_t& result) noexcept;
};
struct UInt32 {
    static constexpr std::uint32_t MinValue = 0;
    static constexpr std::uint32_t MaxValue = UINT32_MAX;
    static std::uint32_t Parse(std::string_view text);
    static bool TryParse(std::string_view text, std::uint32_t& result) noexcept;
};
struct UInt64 {
    static constexpr std::uint64_t MinValue = 0;
    static constexpr std::uint64_t MaxValue = UINT64_MAX;
    static std::uint64_t Parse(std::string_view text);
    static bool TryParse(std::string_view text, std::uint64_t& result) noexcept;
};
struct Single {
    static constexpr NumberStyles DefaultStyles = NumberStyles::FloatAndThousands;
    static float Parse(std::string_view text, NumberStyles styles = DefaultStyles);
    static bool TryParse(std::string_view text, float& result) noexcept;
    static bool TryParse(std::string_view text, NumberStyles styles, float& result) noexcept;
};
struct Double {
    static constexpr NumberStyles DefaultStyles = NumberStyles::FloatAndThousands;
    static double Parse(std::string_view text, NumberStyles styles = DefaultStyles);
    static bool TryParse(std::string_view text, double& result) noexcept;
    static bool TryParse(std::string_view text, NumberStyles styles, double& result) noexcept;
};

} // namespace System
