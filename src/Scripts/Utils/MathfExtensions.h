#pragma once
// Rounding rules whose integers must equal the backend's. Every step is single precision, as the
// backend's peer computed it; widening to double changes results (0.35 -> 0.4 here, 0.3 in double).
#include <cstdint>

namespace Utils {

class MathfExtensions {
public:
    MathfExtensions() = delete;

    // floor(value + 0.51f), the sum in single precision: 2.48 -> 2, 2.49 -> 3, -0.52 -> -1.
    static std::int32_t RoundLikePHP(float value);
    // value * 10 rounded half to even, divided by 10: 0.25 -> 0.2, 0.35 -> 0.4.
    static float ToOneDecimal(float value);
    // ceil(value / step) * step; the product wraps in 32 bits.
    static std::int32_t CeilToNearestFive(float value);
    static std::int32_t CeilToNearestHundred(float value);
    static std::int32_t CeilToNearestThousand(float value);
};

} // namespace Utils
