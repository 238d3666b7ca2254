/*
 * Computes a repeating cosine offset for each axis from the game time and adds it to a captured
 * base. Start captures the base, then each Update passes CycleTime through Offset to the Apply of
 * the concrete class. Apply writes base plus offset instead of adding to the current value, so no
 * error builds up over the frames.
 */
#include "Quarrowe.Common.Utils/PeriodicAnimation.h"

#include <cmath>

#include "Engine/Math/Mathf.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Time.h"
#include "Engine/Transform.h"

namespace Quarrowe::Common::Utils {

float PeriodicAnimation::CycleTime() const { return (Engine::Time::GameTime() + TimeOffset) * TimeScale; }

float PeriodicTransformAnimation::AxisValue(float t, float period, float periodOffset, float amplitude,
                                            float amplitudeOffset, float delayAtMin, float delayAtMax) {
    const float p = std::fabs(period);
    const float dMin = std::fabs(delayAtMin);
    const float dMax = std::fabs(delayAtMax);
    const float half = p / 2.0F;
    // The delays lengthen the cycle. With period 2 and both delays 1 it lasts 4: t = 5 gives l =
    // 1, the top; l up to 2 holds there, l = 2.5 becomes phase 1.5 on the way back, and l above 3
    // rests at phase 0.
    const float l = std::fmod(t + periodOffset, p + dMin + dMax);
    float phase;
    if (l > p + dMax) {
        phase = 0.0F;
    } else if (l <= half) {
        phase = l;
    } else if (l <= half + dMax) {
        phase = half;
    } else {
        phase = l - dMax;
    }
    // Phase 0 makes the cosine 1, hence the minimum; phase p / 2 makes it -1, hence the maximum.
    return amplitudeOffset - amplitude * std::cos(2.0F * Engine::Mathf::PI * phase / p);
}

Engine::Vector3 PeriodicTransformAnimation::Offset(float t) const {
    return Engine::Vector3(
        AxisValue(t, Period.x, PeriodOffset.x, Amplitude.x, AmplitudeOffset.x, DelayAtMin.x, DelayAtMax.x),
        AxisValue(t, Period.y, PeriodOffset.y, Amplitude.y, AmplitudeOffset.y, DelayAtMin.y, DelayAtMax.y),
        AxisValue(t, Period.z, PeriodOffset.z, Amplitude.z, AmplitudeOffset.z, DelayAtMin.z, DelayAtMax.z));
}

// The base is captured only in Start, so this must come after it.
void PeriodicTransformAnimation::ResetAndDisable() {
    SetEnabled(false);
    RestoreBase();
}

void PeriodicTransformAnimation::Start() { CaptureBase(); }

void PeriodicTransformAnimation::Update() {
    // A zero period would make AxisValue return NaN, which Apply would then write to the
    // transform.
    if (Period.x * Period.y * Period.z == 0.0F) return;
    Apply(Offset(CycleTime()));
}

void PeriodicMover::CaptureBase() { _basePosition = Transform()->LocalPosition(); }
void PeriodicMover::Apply(const Engine::Vector3& offset) { Transform()->SetLocalPosition(_basePosition + offset); }
void PeriodicMover::RestoreBase() { Transform()->SetLocalPosition(_basePosition); }

void PeriodicRotator::CaptureBase() {
    const Engine::Vector3 e = Transform()->LocalEulerAngles();
    auto normalise = [](float degrees) {
        // fmod keeps the sign of its argument, so -30 stays -30 here and becomes 330 below.
        const float r = std::fmod(degrees, 360.0F);
        return r < 0.0F ? r + 360.0F : r;
    };
    _baseEulerAngles = Engine::Vector3(normalise(e.x), normalise(e.y), normalise(e.z));
}
void PeriodicRotator::Apply(const Engine::Vector3& offset) {
    Transform()->SetLocalRotation(Engine::Quaternion::Euler(_baseEulerAngles + offset));
}
void PeriodicRotator::RestoreBase() { Transform()->SetEulerAngles(_baseEulerAngles); }

void PeriodicScaler::CaptureBase() { _baseScale = Transform()->LocalScale(); }
void PeriodicScaler::Apply(const Engine::Vector3& offset) { Transform()->SetLocalScale(_baseScale + offset); }
void PeriodicScaler::RestoreBase() { Transform()->SetLocalScale(_baseScale); }

} // namespace Quarrowe::Common::Utils
