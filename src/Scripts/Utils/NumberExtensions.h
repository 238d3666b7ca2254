#pragma once
// On-screen numbers: thousands grouped by a space, no decimals ("1 234 567", "-1 000"); large
// numbers shortened with a magnitude suffix ("1.23M"); elapsed times as minutes and seconds.
// Decimal text is culture-invariant ("." as decimal separator).
#include <array>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

#include "System/NumberFormat.h"

namespace Utils {

struct HumanizeParameters {
    // Numeric pattern of the shown value ("0.00").
    std::string Format;
    // When 3 or more, the exponent used for every number of 1000 or more.
    std::int32_t MaxExponent = 0;
    // Round the shown value down before formatting.
    bool FloorResult = false;

    HumanizeParameters(std::string format, std::int32_t maxExponent, bool floorResult)
        : Format(std::move(format)), MaxExponent(maxExponent), FloorResult(floorResult) {}

    static const HumanizeParameters& Empty();
};

class NumberExtensions {
public:
    NumberExtensions() = delete;

    static constexpr std::int32_t MinExponent = 3;
    static constexpr std::array<std::string_view, 9> SI_SYMBOLS{"", "K", "M", "G", "T", "P", "E", "Z", "Y"};
    // Group separator " ", group size 3, no decimals; invariant otherwise.
    static const System::NumberFormatInfo& CV3NumberFormatInfo();

    static std::string ToCV3Format(std::int32_t value);
    // Rounded to a whole number (halves away from zero), then grouped.
    static std::string ToCV3Format(float value);
    // The same text appended to a buffer the caller reuses.
    static void AppendCV3Format(std::string& out, std::int32_t value);

    // Below 1000 (negatives included) the number itself in the parameters' pattern; otherwise the
    // number divided by its power of 1000 with the suffix of that power ("K" ... "Y", then "a",
    // "b", ... from 10^27).
    static std::string Humanize(float number);
    static std::string Humanize(float number, const HumanizeParameters& parameters);
    // Only a real bool: a pattern text must not convert to one.
    template <std::same_as<bool> Floor>
    static std::string Humanize(std::int32_t number, Floor floorResult) {
        return Humanize(number, std::string_view("0.00"), floorResult);
    }
    static std::string Humanize(std::int32_t number, std::string_view format, bool floorResult);
    static std::string Humanize(double number);
    // Double precision, no floor and no forced exponent.
    static std::string Humanize(double number, std::string_view format);

    // Seconds as "ss.fff", "m:ss.fff" or "h:m:ss.fff" (minutes without a leading zero after hours).
    static std::string HumanizeTime(float time);

    // 1 for exponent 0; `base` for exponent 1 and every negative exponent; otherwise base^exponent
    // (wrapping on overflow).
    static std::int32_t Pow(std::int32_t base, std::int32_t exponent);
};

} // namespace Utils
