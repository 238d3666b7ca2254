#pragma once
// Scene components that animate on a repeating cycle computed from the game time, without any
// tween or animation asset. They allocate nothing per frame.
#include <string>

#include "Engine/Component.h"
#include "Engine/Math/Vector3.h"

namespace Quarrowe::Common::Utils {

class PeriodicAnimation : public Engine::Behaviour {
public:
    // Seconds added to the game time, and the factor applied to the sum.
    float TimeOffset = 0.0F;
    float TimeScale = 1.0F;

protected:
    PeriodicAnimation() = default;
    PeriodicAnimation(const PeriodicAnimation&) = default;

    float CycleTime() const;
};

// The cycle shared by the mover, the rotator and the scaler, one component per axis: each axis
// starts at AmplitudeOffset - Amplitude from its base, reaches AmplitudeOffset + Amplitude at half
// the period, holds there for DelayAtMax, returns over the second half and holds at the start for
// DelayAtMin. Negative periods and delays count by their absolute value; when any of the three
// periods is 0 nothing moves at all.
class PeriodicTransformAnimation : public PeriodicAnimation {
public:
    Engine::Vector3 Period = Engine::Vector3::one;
    Engine::Vector3 PeriodOffset;
    Engine::Vector3 Amplitude;
    Engine::Vector3 AmplitudeOffset;
    Engine::Vector3 DelayAtMin;
    Engine::Vector3 DelayAtMax;

    // One axis of the cycle at time t (game time with offset and scale applied).
    static float AxisValue(float t, float period, float periodOffset, float amplitude, float amplitudeOffset,
                           float delayAtMin, float delayAtMax);
    // The offset from the base at time t.
    Engine::Vector3 Offset(float t) const;

    // Disables the component and puts the object back at its captured base.
    void ResetAndDisable();

protected:
    PeriodicTransformAnimation() = default;
    PeriodicTransformAnimation(const PeriodicTransformAnimation&) = default;

    void Start() override;
    void Update() override;

    virtual void CaptureBase() = 0;
    virtual void Apply(const Engine::Vector3& offset) = 0;
    virtual void RestoreBase() = 0;
};

// Moves the local position.
class PeriodicMover final : public Engine::Cloneable<PeriodicMover, PeriodicTransformAnimation> {
public:
    Engine::Vector3 BasePosition() const noexcept { return _basePosition; }
    std::string TypeName() const override { return "PeriodicMover"; }

protected:
    void CaptureBase() override;
    void Apply(const Engine::Vector3& offset) override;
    void RestoreBase() override;

private:
    Engine::Vector3 _basePosition;
};

// Turns the local rotation, by Euler angles in degrees.
class PeriodicRotator final : public Engine::Cloneable<PeriodicRotator, PeriodicTransformAnimation> {
public:
    // Local Euler angles at start, each normalised into 0..360.
    Engine::Vector3 BaseEulerAngles() const noexcept { return _baseEulerAngles; }
    std::string TypeName() const override { return "PeriodicRotator"; }

protected:
    void CaptureBase() override;
    void Apply(const Engine::Vector3& offset) override;
    // Restored as world Euler angles.
    void RestoreBase() override;

private:
    Engine::Vector3 _baseEulerAngles;
};

// Scales the local scale.
class PeriodicScaler final : public Engine::Cloneable<PeriodicScaler, PeriodicTransformAnimation> {
public:
    Engine::Vector3 BaseScale() const noexcept { return _baseScale; }
    std::string TypeName() const override { return "PeriodicScaler"; }

protected:
    void CaptureBase() override;
    void Apply(const Engine::Vector3& offset) override;
    void RestoreBase() override;

private:
    Engine::Vector3 _baseScale;
};

} // namespace Quarrowe::Common::Utils
