#pragma once
// Animates the local position, rotation and scale by curves over the cycle time, as offsets from a
// start pose. Each frame it allocates nothing.
#include <string>
#include <vector>

#include "Engine/AnimationCurve.h"
#include "Engine/Math/Vector3.h"
#include "Quarrowe.Common.Utils/PeriodicAnimation.h"

namespace Quarrowe::Common::Utils {

class AnimateByCurve : public Engine::Cloneable<AnimateByCurve, PeriodicAnimation> {
public:
    enum class TransformEnum : int {
        PosX = 0,
        PosY = 1,
        PosZ = 2,
        RotX = 3,
        RotY = 4,
        RotZ = 5,
        SclX = 6,
        SclY = 7,
        SclZ = 8,
    };

    struct AnimatedProperty {
        Engine::AnimationCurve AnimationCurve;
        TransformEnum Property = TransformEnum::PosX;
    };

    struct Offsets {
        Engine::Vector3 Position;
        Engine::Vector3 Rotation;
        Engine::Vector3 Scale;
    };

    std::vector<AnimatedProperty> AnimatedProperties;
    bool ManualUpdate = false;
    // Kept for the scene's data; the component does not read it.
    float ManualTime = 0.0F;
    Engine::Vector3 StartPosition;
    Engine::Vector3 StartRotation;
    Engine::Vector3 StartScale;

    // The offsets at time t. A curve without keys, or whose last key is at time 0 or earlier, is
    // skipped; a later property for the same component wins. ArgumentOutOfRangeException for a
    // Property outside 0..8.
    Offsets EvaluateOffsets(float t) const;

    void SetupStartingTransform(bool isAnimating);
    void StartManualUpdate();
    void AnimateToTime(float time);
    void Reset();
    void ResetToDefault() {}

    bool IsSetup() const noexcept { return _isSetup; }
    bool InManualUpdate() const noexcept { return _inManualUpdate; }
    float LastEvaluatedTime() const noexcept { return _lastEvaluatedTime; }

    std::string TypeName() const override { return "AnimateByCurve"; }

protected:
    void Start() override;
    void Update() override;

private:
    void ApplyAt(float t);

    bool _isSetup = false;
    bool _inManualUpdate = false;
    float _lastEvaluatedTime = 0.0F;
};

} // namespace Quarrowe::Common::Utils
