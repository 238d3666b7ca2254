/*
 * Converts floating values to integers by rounding in floating point first, then checking the
 * range, and only then casting. The cast and rounding helpers return the smallest integer when the
 * check fails, while the ToInt32 and ToInt64 overloads for numbers throw. Text goes to the number
 * parsers, Boolean text is trimmed and compared here, and Base64 is encoded directly.
 */
#include "System/Convert.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "System/Exception.h"
#include "System/NumberFormat.h"
#include "System/String.h"

namespace System {

namespace {

// Bounds are exact doubles: -2^31 and 2^31, -2^63 and 2^63.
constexpr double kInt32Low = -2147483648.0;
// The high bounds are exclusive: INT64_MAX has no exact double, but 2^63 does.
constexpr double kInt32High = 2147483648.0;
constexpr double kInt64Low = -9223372036854775808.0;
constexpr double kInt64High = 9223372036854775808.0;

std::int32_t TruncatedToInt32(double truncated) noexcept {
    // Written as a negated range test so that NaN, which fails both comparisons, takes this branch
    // too. 2147483647.0 passes, while 2147483648.0 gives INT32_MIN.
    if (!(truncated >= kInt32Low && truncated < kInt32High)) return INT32_MIN;
    return static_cast<std::int32_t>(truncated);
}

std::int64_t TruncatedToInt64(double truncated) noexcept {
    if (!(truncated >= kInt64Low && truncated < kInt64High)) return INT64_MIN;
    return static_cast<std::int64_t>(truncated);
}

} // namespace

std::int32_t Convert::CastToInt32(double value) noexcept { return TruncatedToInt32(std::trunc(value)); }
std::int32_t Convert::CastToInt32(float value) noexcept {
    // Widening a float to double is exact, so one range check serves both types.
    return TruncatedToInt32(std::trunc(static_cast<double>(value)));
}
std::int64_t Convert::CastToInt64(double value) noexcept { return TruncatedToInt64(std::trunc(value)); }
std::int64_t Convert::CastToInt64(float value) noexcept {
    return TruncatedToInt64(std::trunc(static_cast<double>(value)));
}

// nearbyint rounds half to even under the default rounding mode, which nothing here changes.
double Convert::RoundHalfToEven(double value) noexcept { return std::nearbyint(value); }
float Convert::RoundHalfToEven(float value) noexcept { return std::nearbyint(value); }
// Differs from RoundHalfToEven only on ties: 2.5 gives 3 here and 2 there, and -2.5 gives -3 and
// -2.
double Convert::RoundHalfAwayFromZero(double value) noexcept { return std::round(value); }
float Convert::RoundHalfAwayFromZero(float value) noexcept { return std::round(value); }

// Ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
std::int32_t Convert::RoundToInt32(double value) noexcept { return TruncatedToInt32(std::nearbyint(value)); }
std::int32_t Convert::RoundToInt32(float value) noexcept {
    return TruncatedToInt32(static_cast<double>(std::nearbyint(value)));
}
// Floor moves negatives away from zero, so -0.5 gives -1 where CastToInt32 gives 0.
std::int32_t Convert::FloorToInt32(double value) noexcept { return TruncatedToInt32(std::floor(value)); }
std::int32_t Convert::FloorToInt32(float value) noexcept {
    return TruncatedToInt32(static_cast<double>(std::floor(value)));
}
std::int32_t Convert::CeilToInt32(double value) noexcept { return TruncatedToInt32(std::ceil(value)); }
std::int32_t Convert::CeilToInt32(float value) noexcept {
    return TruncatedToInt32(static_cast<double>(std::ceil(value)));
}
std::int64_t Convert::RoundToInt64(double value) noexcept { return TruncatedToInt64(std::nearbyint(value)); }
std::int64_t Convert::FloorToInt64(double value) noexcept { return TruncatedToInt64(std::floor(value)); }
std::int64_t Convert::CeilToInt64(double value) noexcept { return TruncatedToInt64(std::ceil(value)); }

std::int32_t Convert::ToInt32(double value) {
    const double rounded = std::nearbyint(value);
    // The check follows rounding, so 2147483647.4 fits, but 2147483647.5 rounds up to 2^31 and
    // throws.
    if (!(rounded >= kInt32Low && rounded < kInt32High)) {
        throw OverflowException("Value was either too large or too small for an Int32.");
    }
    return static_cast<std::int32_t>(rounded);
}

std::int32_t Convert::ToInt32(float value) { return ToInt32(static_cast<double>(value)); }

std::int32_t Convert::ToInt32(std::int64_t value) {
    if (value < INT32_MIN || value > INT32_MAX) {
        throw OverflowException("Value was either too large or too small for an Int32.");
    }
    return static_cast<std::int32_t>(value);
}

std::int64_t Convert::ToInt64(double value) {
    const double rounded = std::nearbyint(value);
    // Doubles just below 2^63 are 1024 apart, so the largest value accepted is 2^63 - 1024.
    if (!(rounded >= kInt64Low && rounded < kInt64High)) {
        throw OverflowException("Arithmetic operation resulted in an overflow.");
    }
    return static_cast<std::int64_t>(rounded);
}

std::int64_t Convert::ToInt64(float value) { return ToInt64(static_cast<double>(value)); }

std::int32_t Convert::ToInt32(std::string_view text) { return Int32::Parse(text); }
std::int64_t Convert::ToInt64(std::string_view text) { return Int64::Parse(text); }
double Convert::ToDouble(std::string_view text) { return Double::Parse(text); }
float Convert::ToSingle(std::string_view text) { return Single::Parse(text); }

bool Convert::TryToBoolean(std::string_view text, bool& result) noexcept {
    result = false;
    try {
        // White space is judged by code point (a lone byte of a UTF-8 sequence is none); the
        // runtime also trims NUL characters here, in any mix with the white space.
        std::string trimmed(text);
        // Each pass strips outer NULs, then white space, and removing one can expose the other.
        // For NUL, space, NUL, "True", the first pass leaves NUL, "True", the second leaves
        // "True", and the third changes nothing and ends the loop. A pass can only shorten the
        // text, so comparing sizes is enough.
        for (;;) {
            const std::size_t before = trimmed.size();
            while (!trimmed.empty() && trimmed.back() == '\0') trimmed.pop_back();
            // An emptied text has no match and yields npos; the min turns that into 0, so substr
            // stays in range.
            const std::size_t nuls = std::min(trimmed.find_first_not_of('\0'), trimmed.size());
            trimmed = String::Trim(std::string_view(trimmed).substr(nuls));
            if (trimmed.size() == before) break;
        }
        if (String::EqualsIgnoreCase(trimmed, "True")) {
            result = true;
            return true;
        }
        // The return value says whether the text was recognized; result is already false for
        // "False".
        return String::EqualsIgnoreCase(trimmed, "False");
    } catch (...) {
        // The copies above can throw when memory runs out, and an exception leaving a noexcept
        // function would end the program.
        return false;
    }
}

bool Convert::ToBoolean(std::string_view text) {
    bool result = false;
    if (!TryToBoolean(text, result)) throw FormatException("String was not recognized as a valid Boolean.");
    return result;
}

std::string Convert::ToBase64String(std::string_view bytes) {
    static constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    // Every started group of three bytes takes four characters: 4 bytes give (4 + 2) / 3 * 4 = 8.
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    // Adding to i, not subtracting from the unsigned size, avoids wrap-around for inputs under two
    // bytes.
    for (; i + 2 < bytes.size(); i += 3) {
        // The unsigned char casts keep bytes of 0x80 and above from sign-extending over their
        // neighbours. "Man" packs to 0x4D616E, which splits into 19, 22, 5, 46: "TWFu".
        const unsigned v = (static_cast<unsigned char>(bytes[i]) << 16) |
                           (static_cast<unsigned char>(bytes[i + 1]) << 8) | static_cast<unsigned char>(bytes[i + 2]);
        out += Alphabet[(v >> 18) & 63];
        out += Alphabet[(v >> 12) & 63];
        out += Alphabet[(v >> 6) & 63];
        out += Alphabet[v & 63];
    }
    const std::size_t rest = bytes.size() - i;
    if (rest > 0) {
        // One or two bytes remain, and the missing low bits stay zero: "M" gives "TQ==" and "Ma"
        // gives "TWE=".
        unsigned v = static_cast<unsigned char>(bytes[i]) << 16;
        if (rest == 2) v |= static_cast<unsigned char>(bytes[i + 1]) << 8;
        out += Alphabet[(v >> 18) & 63];
        out += Alphabet[(v >> 12) & 63];
        out += rest == 2 ? Alphabet[(v >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

} // namespace System
