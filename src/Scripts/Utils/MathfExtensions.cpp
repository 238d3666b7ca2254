/*
 * Rounds floats by fixed rules, with the conversion to an integer left to System::Convert and the
 * three ceiling methods sharing one helper.
 */
#include "Scripts/Utils/MathfExtensions.h"

#include "System/Convert.h"

namespace Utils {

namespace {
// For step 5, 12 gives 2.4, then 3, then 15; -12 gives -2.4, then -2, then -10.
std::int32_t CeilToMultiple(float value, float step) {
    const std::int32_t count = System::Convert::CeilToInt32(value / step);
    // Multiplied as unsigned because signed overflow would be undefined.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(count) * static_cast<std::uint32_t>(step));
}
} // namespace

std::int32_t MathfExtensions::RoundLikePHP(float value) {
    const float sum = value + 0.51f;
    return System::Convert::FloorToInt32(sum);
}

float MathfExtensions::ToOneDecimal(float value) {
    const float scaled = value * 10.0f;
    return System::Convert::RoundHalfToEven(scaled) / 10.0f;
}

std::int32_t MathfExtensions::CeilToNearestFive(float value) { return CeilToMultiple(value, 5.0f); }
std::int32_t MathfExtensions::CeilToNearestHundred(float value) { return CeilToMultiple(value, 100.0f); }
std::int32_t MathfExtensions::CeilToNearestThousand(float value) { return CeilToMultiple(value, 1000.0f); }

} // namespace Utils
