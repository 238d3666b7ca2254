#pragma once
// Floating-to-integer conversions with the runtime's results, and text conversions in the
// invariant culture. Code never casts a floating value to an integer directly: the cast is
// undefined in C++ for NaN and out-of-range values, and these helpers define a result for them.
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace System {

class Convert {
public:
    Convert() = delete;

    // Standard Base64 (RFC 4648, "+/" and "=" fill) of the bytes.
    static std::string ToBase64String(std::string_view bytes);

    // The runtime's (int)x / (long)x: truncation toward zero; NaN, the infinities and values whose
    // truncation is out of range give the smallest value (int.MinValue / long.MinValue).
    static std::int32_t CastToInt32(double value) noexcept;
    static std::int32_t CastToInt32(float value) noexcept;
    static std::int64_t CastToInt64(double value) noexcept;
    static std::int64_t CastToInt64(float value) noexcept;

    // Rounding that stays in floating point.
    static double RoundHalfToEven(double value) noexcept;
    static float RoundHalfToEven(float value) noexcept;
    static double RoundHalfAwayFromZero(double value) noexcept;
    static float RoundHalfAwayFromZero(float value) noexcept;

    // Rounding to an integer (half to even for Round), then the cast rule above, as the engine's
    // RoundToInt / FloorToInt / CeilToInt did.
    static std::int32_t RoundToInt32(double value) noexcept;
    static std::int32_t RoundToInt32(float value) noexcept;
    static std::int32_t FloorToInt32(double value) noexcept;
    static std::int32_t FloorToInt32(float value) noexcept;
    static std::int32_t CeilToInt32(double value) noexcept;
    static std::int32_t CeilToInt32(float value) noexcept;
    static std::int64_t RoundToInt64(double value) noexcept;
    static std::int64_t FloorToInt64(double value) noexcept;
    static std::int64_t CeilToInt64(double value) noexcept;

    // Convert.ToInt32 of a floating value: half to even; OverflowException ("Value was either too
    // large or too small for an Int32.") for NaN and results out of range. ToInt64 throws
    // OverflowException("Arithmetic operation resulted in an overflow."), its checked cast's text.
    static std::int32_t ToInt32(double value);
    static std::int32_t ToInt32(float value);
    static std::int32_t ToInt32(std::int64_t value);
    static std::int64_t ToInt64(double value);
    static std::int64_t ToInt64(float value);

    // Text in the invariant culture, as Int32::Parse and the others.
    static std::int32_t ToInt32(std::string_view text);
    static std::int64_t ToInt64(std::string_view text);
    static double ToDouble(std::string_view text);
    static float ToSingle(std::string_view text);
    // "True" or "False" in any letter case, white space around allowed; otherwise FormatException
    // ("String was not recognized as a valid Boolean.").
    static bool ToBoolean(std::string_view text);
    static bool TryToBoolean(std::string_view text, bool& result) noexcept;

    // A number read from outside (a JSON value) into an arithmetic T, only when T holds it: an
    // integer T takes a whole number within its range (2.0 and 1e2 do; 2.5, 3e9 into a 32-bit
    // int and 1e300 do not), a floating T any number within its range, rounded to its precision.
    // False, result untouched, otherwise. bool is no number here.
    template <class T>
    requires std::is_arithmetic_v<T> && (!std::same_as<T, bool>)
    static bool TryToHeld(double value, T& result) noexcept {
        if constexpr (std::is_integral_v<T>) {
            // Both bounds are powers of two, so exact as doubles: [min, max + 1).
            constexpr double low = static_cast<double>(std::numeric_limits<T>::min());
            constexpr double high = 2.0 * static_cast<double>(T{1} << (std::numeric_limits<T>::digits - 1));
            if (!(value >= low && value < high) || std::trunc(value) != value) return false;
        } else if constexpr (sizeof(T) < sizeof(double)) {
            if (!(value >= static_cast<double>(std::numeric_limits<T>::lowest()) &&
                  value <= static_cast<double>(std::numeric_limits<T>::max())))
                return false;
        }
        result = static_cast<T>(value);
        return true;
    }
    template <class T, class I>
    requires std::is_arithmetic_v<T> && (!std::same_as<T, bool>) && std::is_integral_v<I> && (!std::same_as<I, bool>)
    static bool TryToHeld(I value, T& result) noexcept {
        if constexpr (std::is_integral_v<T>) {
            if (!std::in_range<T>(value)) return false;
        }
        result = static_cast<T>(value);
        return true;
    }
};

} // namespace System
