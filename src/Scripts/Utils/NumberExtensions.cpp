#include "Scripts/Utils/NumberExtensions.h"

#include <charconv>
#include <cstddef>
#include <vector>
#include <cmath>
#include <limits>

#include "System/String.h"

namespace Utils {

namespace {

// A float's exact decimal digits in a fixed buffer: value = 0.d1d2...dn x 10^scale, no trailing
// zeros, zero has no digits. The same digits, and the same rounding, as the runtime's general
// formatter uses, without its heap work: on-screen numbers are formatted every frame.
struct FloatDigits {
    std::array<char, 48> digits{};
    int count = 0;
    int scale = 0;
    bool negative = false;
};

void StripTrailingZeros(FloatDigits& d) {
    while (d.count > 0 && d.digits[static_cast<std::size_t>(d.count - 1)] == '0') --d.count;
    if (d.count == 0) d.scale = 0;
}

// The digits of a finite float, when its exact value has few enough of them (every float of at
// least about 1e-6, and every float above); false otherwise.
bool ExactDigits(float value, FloatDigits& out) {
    out = FloatDigits{};
    out.negative = std::signbit(value);
    if (value == 0.0f) return true;
    int exponent = 0;
    const float fraction = std::frexp(std::fabs(value), &exponent);
    // value = mantissa x 2^shift, the mantissa a whole number of at most 24 bits.
    auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 24));
    int shift = exponent - 24;
    while (shift < 0 && (mantissa & 1u) == 0) {
        mantissa >>= 1;
        ++shift;
    }
    unsigned __int128 whole = mantissa;
    int decimals = 0;
    if (shift >= 0) {
        whole <<= shift; // below 2^128: a float is below 2^128
    } else {
        // mantissa / 2^k = mantissa x 5^k / 10^k, exact while mantissa x 5^k stays below 2^128.
        if (-shift > 44) return false;
        for (int i = 0; i < -shift; ++i) whole *= 5u;
        decimals = -shift;
    }
    std::array<char, 48> reversed{};
    int count = 0;
    while (whole != 0) {
        reversed[static_cast<std::size_t>(count++)] = static_cast<char>('0' + static_cast<int>(whole % 10u));
        whole /= 10u;
    }
    for (int i = 0; i < count; ++i)
        out.digits[static_cast<std::size_t>(i)] = reversed[static_cast<std::size_t>(count - 1 - i)];
    out.count = count;
    out.scale = count - decimals;
    StripTrailingZeros(out);
    return true;
}

// Keeps the first pos digits, rounding half away from zero on what is cut (the digits are exact,
// so a '5' at the cut is at least a tie); a cut before the first digit leaves zero.
void RoundDigits(FloatDigits& d, int pos) {
    if (pos < 0) {
        d.count = 0;
        d.scale = 0;
        return;
    }
    if (pos >= d.count) return;
    const bool up = d.digits[static_cast<std::size_t>(pos)] >= '5';
    d.count = pos;
    if (up) {
        int i = d.count;
        while (i > 0 && d.digits[static_cast<std::size_t>(i - 1)] == '9') --i;
        if (i == 0) {
            d.digits[0] = '1';
            d.count = 1;
            ++d.scale;
        } else {
            d.count = i;
            ++d.digits[static_cast<std::size_t>(i - 1)];
        }
    }
    StripTrailingZeros(d);
}

char DigitAt(const FloatDigits& d, int index) {
    return index >= 0 && index < d.count ? d.digits[static_cast<std::size_t>(index)] : '0';
}

// The whole part, "0" for none, with a separator between groups of three when one is given.
void AppendWholePart(std::string& out, const FloatDigits& d, std::string_view separator) {
    if (d.scale <= 0) {
        out += '0';
        return;
    }
    for (int i = 0; i < d.scale; ++i) {
        if (!separator.empty() && i > 0 && (d.scale - i) % 3 == 0) out += separator;
        out += DigitAt(d, i);
    }
}

// The float's text in the pattern "0.00" (seven significant digits first, then two decimals).
bool AppendTwoDecimals(std::string& out, float value) {
    FloatDigits d;
    if (!std::isfinite(value) || !ExactDigits(value, d)) return false;
    RoundDigits(d, 7);
    RoundDigits(d, d.scale + 2);
    if (d.negative && d.count > 0) out += '-';
    AppendWholePart(out, d, {});
    out += '.';
    out += DigitAt(d, d.scale);
    out += DigitAt(d, d.scale + 1);
    return true;
}

// The suffix of the k-th power of 1000: the SI symbols, then one letter from "a" on. A letter
// past the last code point is shown as the replacement character.
std::string Suffix(std::int64_t k) {
    if (k < 0) return {};
    if (k < static_cast<std::int64_t>(NumberExtensions::SI_SYMBOLS.size())) {
        return std::string(NumberExtensions::SI_SYMBOLS[static_cast<std::size_t>(k)]);
    }
    std::int64_t code = 'a' + (k - 9);
    if (code > 0x10FFFF) code = 0xFFFD;
    std::string out;
    System::String::AppendUtf8(out, static_cast<char32_t>(code));
    return out;
}

// 3 × floor(log10(number) ÷ 3) ÷ 3 for number >= 1000, counted against the nearest value of each
// power of 1000 in T, so that 1000, 10^6, 10^12 ... (as stored in T) start their suffix.
template <class T>
std::int64_t ThousandsIndex(T number) {
    // 10^3, 10^6, ... as stored in T, as far as T reaches; made once.
    static const std::vector<T> thresholds = [] {
        std::vector<T> values;
        for (std::int64_t k = 0;; ++k) {
            const long double threshold = std::pow(10.0L, static_cast<long double>(3 * (k + 1)));
            if (threshold > static_cast<long double>(std::numeric_limits<T>::max())) break;
            values.push_back(static_cast<T>(threshold));
        }
        return values;
    }();
    std::int64_t k = 0;
    while (static_cast<std::size_t>(k) < thresholds.size() && number >= thresholds[static_cast<std::size_t>(k)]) ++k;
    return k;
}

} // namespace

const HumanizeParameters& HumanizeParameters::Empty() {
    static const HumanizeParameters empty{"0.00", 0, false};
    return empty;
}

const System::NumberFormatInfo& NumberExtensions::CV3NumberFormatInfo() {
    static const System::NumberFormatInfo info = [] {
        System::NumberFormatInfo result;
        result.NumberGroupSeparator = " ";
        result.NumberGroupSizes = {3};
        result.NumberDecimalDigits = 0;
        return result;
    }();
    return info;
}

void NumberExtensions::AppendCV3Format(std::string& out, std::int32_t value) {
    char digits[16];
    // Unsigned magnitude keeps the smallest int defined.
    const std::uint32_t magnitude =
        value < 0 ? 0u - static_cast<std::uint32_t>(value) : static_cast<std::uint32_t>(value);
    const auto end = std::to_chars(digits, digits + sizeof digits, magnitude).ptr;
    const auto count = static_cast<int>(end - digits);
    if (value < 0) out += '-';
    for (int i = 0; i < count; ++i) {
        if (i > 0 && (count - i) % 3 == 0) out += ' ';
        out += digits[i];
    }
}

std::string NumberExtensions::ToCV3Format(std::int32_t value) {
    std::string out;
    AppendCV3Format(out, value);
    return out;
}

std::string NumberExtensions::ToCV3Format(float value) {
    FloatDigits d;
    if (!std::isfinite(value) || !ExactDigits(value, d)) return System::ToString(value, "n", CV3NumberFormatInfo());
    RoundDigits(d, 7);
    RoundDigits(d, d.scale);
    std::string out;
    if (d.negative && d.count > 0) out += '-';
    AppendWholePart(out, d, " ");
    return out;
}

std::string NumberExtensions::Humanize(float number) { return Humanize(number, HumanizeParameters::Empty()); }

std::string NumberExtensions::Humanize(float number, const HumanizeParameters& parameters) {
    const bool twoDecimals = parameters.Format == "0.00";
    if (number < 1000.0f) {
        if (parameters.FloorResult) number = std::floor(number);
        std::string out;
        if (twoDecimals && AppendTwoDecimals(out, number)) return out;
        return System::ToString(number, parameters.Format);
    }
    const std::int64_t k =
        parameters.MaxExponent >= MinExponent ? parameters.MaxExponent / 3 : ThousandsIndex<float>(number);
    const float divisor = static_cast<float>(std::pow(10.0, static_cast<double>(3 * k)));
    float shown = number / divisor;
    if (parameters.FloorResult) shown = std::floor(shown);
    std::string out;
    if (!twoDecimals || !AppendTwoDecimals(out, shown)) out = System::ToString(shown, parameters.Format);
    out += Suffix(k);
    return out;
}

std::string NumberExtensions::Humanize(std::int32_t number, std::string_view format, bool floorResult) {
    return Humanize(static_cast<float>(number), HumanizeParameters(std::string(format), 0, floorResult));
}

std::string NumberExtensions::Humanize(double number) { return Humanize(number, std::string_view("0.00")); }

std::string NumberExtensions::Humanize(double number, std::string_view format) {
    if (number < 1000.0) return System::ToString(number, format);
    const std::int64_t k = ThousandsIndex<double>(number);
    const double shown = number / std::pow(10.0, static_cast<double>(3 * k));
    return System::ToString(shown, format) + Suffix(k);
}

std::string NumberExtensions::HumanizeTime(float time) {
    if (!(time >= 60.0f)) return System::ToString(time, "00.000");
    // Minutes and seconds from one exact split, time = 60 * minutes + seconds: the remainder is
    // exact, and so is the floor of the quotient in double precision (a float time is never
    // closer to a multiple of 60 than double rounding reaches). A single-precision quotient would
    // round up to the next minute (1E+09 s would show 277777:47:40).
    const float seconds = std::fmod(time, 60.0f);
    const double wholeMinutes = std::floor(static_cast<double>(time) / 60.0);
    const std::string secondsPart = System::ToString(seconds, "00.000");
    // Past the int range the minutes are shown from the float itself.
    if (!(wholeMinutes < 2147483648.0)) {
        return System::ToString(std::floor(time / 60.0f), "0") + ":" + secondsPart;
    }
    const auto minutes = static_cast<std::int64_t>(wholeMinutes);
    if (minutes <= 59) return std::to_string(minutes) + ":" + secondsPart;
    return std::to_string(minutes / 60) + ":" + std::to_string(minutes % 60) + ":" + secondsPart;
}

std::int32_t NumberExtensions::Pow(std::int32_t base, std::int32_t exponent) {
    if (exponent == 0) return 1;
    if (exponent < 0) return base;
    // Unsigned, so that an overflow wraps instead of being undefined.
    std::uint32_t factor = static_cast<std::uint32_t>(base);
    std::uint32_t result = 1;
    for (auto rest = static_cast<std::uint32_t>(exponent); rest != 0; rest >>= 1) {
        if (rest & 1u) result *= factor;
        factor *= factor;
    }
    return static_cast<std::int32_t>(result);
}

} // namespace Utils
