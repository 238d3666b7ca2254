/*
 * Computes the longer scalar helpers: interpolation, stepping, damping, int conversion and
 * fixed-point text. The angle variants first reduce a difference in degrees to the short way round
 * with Repeat, then continue with the linear arithmetic, so their results may leave 0..360.
 * Damping keeps no state of its own; the caller's velocity reference carries the motion from one
 * call to the next.
 */
#include "Engine/Math/Mathf.h"

#include <charconv>
#include <climits>

#include "System/Convert.h"
#include "System/Exception.h"

namespace Engine {

float Mathf::Log(float f, float p) {
    // Change of base, narrowed to float only after the division: Log(8, 2) is 3.
    return static_cast<float>(std::log(static_cast<double>(f)) / std::log(static_cast<double>(p)));
}

int Mathf::Abs(int value) {
    // Tested before the negation below, which would overflow for this one value.
    if (value == INT_MIN)
        throw System::OverflowException("Negating the minimum value of a twos complement number is invalid.");
    return value < 0 ? -value : value;
}

float Mathf::LerpAngle(float a, float b, float t) {
    // From 350 to 10 the difference -340 repeats to 20, so t = 0.5 gives 360 rather than 180.
    float delta = Repeat(b - a, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return a + delta * Clamp01(t);
}

float Mathf::MoveTowards(float current, float target, float maxDelta) {
    // Catches the last step, so the result lands exactly on target. A negative maxDelta fails this
    // test and moves away: 5 towards 10 by -1 gives 4.
    if (Abs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
    float deltaAngle = DeltaAngle(current, target);
    // Within reach the caller's own target comes back; otherwise it is restated next to current.
    // From 350 to 10, a step of 30 returns 10, while a step of 5 aims at 370 and returns 355.
    if (-maxDelta < deltaAngle && deltaAngle < maxDelta) return target;
    target = current + deltaAngle;
    return MoveTowards(current, target, maxDelta);
}

float Mathf::DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    // Exactly 180 is kept, so opposite angles give +180 whichever way they are passed.
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

float Mathf::SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    // Cubic with zero slope at both ends: 0.25 becomes 0.15625.
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
    // Keeps the division for omega away from zero.
    smoothTime = Max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    // Rational approximation of e^-x: x = 1 gives about 0.3683 against 0.3679.
    float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float originalTo = target;
    float maxChange = maxSpeed * smoothTime;
    // Limits the distance fed to the spring, hence its speed; target then moves to match, which is
    // why originalTo was saved for the arrival test.
    change = Clamp(change, -maxChange, maxChange);
    target = current - change;
    float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    if ((originalTo - current > 0.0f) == (output > originalTo)) {
        // Arrived (or would overshoot): stop at the target. The velocity is zero then; dividing the zero
        // distance by the frame time would give NaN for a paused frame (delta time 0).
        output = originalTo;
        currentVelocity = 0.0f;
    }
    return output;
}

float Mathf::SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                             float deltaTime) {
    target = current + DeltaAngle(current, target);
    return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

int Mathf::RoundToInt(float f) { return System::Convert::RoundToInt32(f); }
int Mathf::FloorToInt(float f) { return System::Convert::FloorToInt32(f); }
int Mathf::CeilToInt(float f) { return System::Convert::CeilToInt32(f); }

std::string FormatFixed(float value, int decimals) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (decimals < 0) decimals = 0;
    // A float is first taken to 7 significant digits, then rounded half away from zero to the decimals asked.
    char buffer[32];
    // The layout is fixed, as in 1.234500e+03: leading digit at 0, six more from 2, exponent from
    // 9. With 2 decimals that gives pointPos 4, keep 6 and "1234.50".
    auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(static_cast<double>(value)),
                                std::chars_format::scientific, 6);
    std::string text(buffer, result.ptr);
    std::string digits;
    digits += text[0];
    digits += text.substr(2, 6);
    int exponent = std::stoi(text.substr(9));
    int pointPos = exponent + 1; // digits before the decimal point
    int keep = pointPos + decimals;
    std::string kept;
    // A negative keep means the value is too small to reach even the rounding digit, so kept stays
    // empty and prints as zeros.
    if (keep >= 0) {
        if (keep >= static_cast<int>(digits.size())) {
            kept = digits + std::string(static_cast<size_t>(keep) - digits.size(), '0');
        } else {
            kept = digits.substr(0, static_cast<size_t>(keep));
            if (digits[static_cast<size_t>(keep)] >= '5') {
                int i = keep - 1;
                while (i >= 0 && kept[static_cast<size_t>(i)] == '9') kept[static_cast<size_t>(i--)] = '0';
                if (i >= 0) {
                    ++kept[static_cast<size_t>(i)];
                } else {
                    // Every kept digit was 9, or none was kept: 9.996 to 2 decimals turns 999 into
                    // 1000 ("10.00"), and 0.006 turns nothing into 1 ("0.01").
                    kept.insert(kept.begin(), '1');
                    ++pointPos;
                }
            }
        }
    }
    // kept holds the digits from the leading one down to the last decimal; pad on the left for small values.
    int integerDigits = static_cast<int>(kept.size()) - decimals;
    if (integerDigits < 1) {
        kept.insert(0, static_cast<size_t>(1 - integerDigits), '0');
        integerDigits = 1;
    }
    std::string out = kept.substr(0, static_cast<size_t>(integerDigits));
    if (decimals > 0) out += "." + kept.substr(static_cast<size_t>(integerDigits));
    bool allZero = kept.find_first_not_of('0') == std::string::npos;
    if (value < 0 && !allZero) out.insert(out.begin(), '-');
    return out;
}

} // namespace Engine
