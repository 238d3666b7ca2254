#include "Scripts/Utils/NumberExtensions.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "System/String.h"

namespace Utils {

namespace {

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
    std::int64_t k = 0;
    while (true) {
        const long double threshold = std::pow(10.0L, static_cast<long double>(3 * (k + 1)));
        if (threshold > static_cast<long double>(std::numeric_limits<T>::max())) break;
        if (!(number >= static_cast<T>(threshold))) break;
        ++k;
    }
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

std::string NumberExtensions::ToCV3Format(float value) { return System::ToString(value, "n", CV3NumberFormatInfo()); }

std::string NumberExtensions::Humanize(float number) { return Humanize(number, HumanizeParameters::Empty()); }

std::string NumberExtensions::Humanize(float number, const HumanizeParameters& parameters) {
    if (number < 1000.0f) {
        if (parameters.FloorResult) number = std::floor(number);
        return System::ToString(number, parameters.Format);
    }
    const std::int64_t k =
        parameters.MaxExponent >= MinExponent ? parameters.MaxExponent / 3 : ThousandsIndex<float>(number);
    const float divisor = static_cast<float>(std::pow(10.0, static_cast<double>(3 * k)));
    float shown = number / divisor;
    if (parameters.FloorResult) shown = std::floor(shown);
    return System::ToString(shown, parameters.Format) + Suffix(k);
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
    const float minutesF = std::floor(time / 60.0f);
    const float seconds = std::fmod(time, 60.0f);
    const std::string secondsPart = System::ToString(seconds, "00.000");
    // Past the int range the minutes are shown from the float itself.
    if (!(minutesF < 2147483648.0f)) {
        return System::ToString(minutesF, "0") + ":" + secondsPart;
    }
    const auto minutes = static_cast<std::int64_t>(minutesF);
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
