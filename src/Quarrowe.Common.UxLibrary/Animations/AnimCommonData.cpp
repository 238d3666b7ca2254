/*
 * Turns the size of a number change into a step size and a running time: the clamped distance
 * picks a segment from the table, and their whole quotient is the step count.
 */
#include "Quarrowe.Common.UxLibrary/Animations/AnimCommonData.h"

#include <cstdint>
#include <cstdlib>

namespace Quarrowe::Common::UxLibrary {

namespace {

// |to - from| without overflow; amounts beyond the int range are counted as its maximum.
int Distance(int fromValue, int toValue) noexcept {
    const std::int64_t d = std::llabs(static_cast<std::int64_t>(toValue) - static_cast<std::int64_t>(fromValue));
    return d > INT32_MAX ? INT32_MAX : static_cast<int>(d);
}

} // namespace

int AnimCommonData::GetCountSegments(int amount) noexcept {
    if (amount <= 20) return 1;
    if (amount <= 100) return 5;
    if (amount <= 200) return 10;
    if (amount <= 1000) return 50;
    if (amount <= 2000) return 100;
    if (amount <= 10000) return 500;
    if (amount <= 20000) return 1000;
    if (amount <= 100000) return 5000;
    if (amount <= 200000) return 10000;
    if (amount <= 1000000) return 50000;
    if (amount <= 2000000) return 100000;
    return 500000;
}

float AnimCommonData::GetProgressAnimTime(int fromValue, int toValue) noexcept {
    int d = Distance(fromValue, toValue);
    // Small changes would otherwise be over in a few steps: 7 becomes 70, with segment 5, so 14
    // steps or 0.28 s. Equal values stay at 0 and take no time.
    if (d < 10) d *= 10;
    return static_cast<float>(d / GetCountSegments(d)) * DEFAULT_ITERATION_TIME;
}

} // namespace Quarrowe::Common::UxLibrary
