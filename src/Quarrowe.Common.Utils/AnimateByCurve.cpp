/*
 * Moves a transform along curves by writing a start pose plus the offsets evaluated at a time. The
 * start pose is captured once, in Start or on first use, and the later writes build on it, so
 * offsets do not pile up from frame to frame. Update follows the cycle time unless ManualUpdate is
 * set; AnimateToTime takes the caller's time instead. StartManualUpdate and Reset bracket a manual
 * run, saving the pose and putting it back.
 */
#include "Quarrowe.Common.Utils/AnimateByCurve.h"

#include <cmath>

#include "Engine/Math/Quaternion.h"
#include "Engine/Transform.h"
#include "System/Exception.h"

namespace Quarrowe::Common::Utils {

namespace {

// fmod keeps the sign of its input, so -90 stays -90 and is then lifted to 270; 360 becomes 0.
float Positive(float degrees) {
    float d = std::fmod(degrees, 360.0F);
    if (d < 0.0F) d += 360.0F;
    return d;
}

Engine::Vector3 PositiveEuler(const Engine::Vector3& e) { return {Positive(e.x), Positive(e.y), Positive(e.z)}; }

} // namespace

AnimateByCurve::Offsets AnimateByCurve::EvaluateOffsets(float t) const {
    Offsets offsets;
    for (const AnimatedProperty& property : AnimatedProperties) {
        const auto& keys = property.AnimationCurve.Keys();
        if (keys.empty()) continue;
        const float last = keys.back().time;
        if (!(last > 0.0F)) continue;
        // Each curve loops on its own length: with a last key at 2, t = 5 evaluates at 1, and t =
        // 2 wraps to 0.
        const float value = property.AnimationCurve.Evaluate(std::fmod(t, last));
        switch (property.Property) {
        case TransformEnum::PosX: offsets.Position.x = value; break;
        case TransformEnum::PosY: offsets.Position.y = value; break;
        case TransformEnum::PosZ: offsets.Position.z = value; break;
        case TransformEnum::RotX: offsets.Rotation.x = value; break;
        case TransformEnum::RotY: offsets.Rotation.y = value; break;
        case TransformEnum::RotZ: offsets.Rotation.z = value; break;
        case TransformEnum::SclX: offsets.Scale.x = value; break;
        case TransformEnum::SclY: offsets.Scale.y = value; break;
        case TransformEnum::SclZ: offsets.Scale.z = value; break;
        default:
            throw System::ArgumentOutOfRangeException(
                "Specified argument was out of the range of valid values. (Parameter 'Property')");
        }
    }
    return offsets;
}

void AnimateByCurve::SetupStartingTransform(bool isAnimating) {
    // Taking off the offsets already applied makes the same time reproduce the current pose: x at
    // 5 with offset 2 gives a start of 3.
    const Offsets offsets = isAnimating ? EvaluateOffsets(_lastEvaluatedTime) : Offsets{};
    Engine::Transform* transform = Transform();
    StartPosition = transform->LocalPosition() - offsets.Position;
    StartRotation = PositiveEuler(transform->LocalEulerAngles()) - offsets.Rotation;
    StartScale = transform->LocalScale() - offsets.Scale;
    _isSetup = true;
}

void AnimateByCurve::StartManualUpdate() {
    // A repeated call must not take an already animated pose as the start, which Reset would then
    // restore.
    if (_inManualUpdate) return;
    _inManualUpdate = true;
    Engine::Transform* transform = Transform();
    StartPosition = transform->LocalPosition();
    StartRotation = PositiveEuler(transform->LocalEulerAngles());
    StartScale = transform->LocalScale();
    _isSetup = true;
}

void AnimateByCurve::AnimateToTime(float time) {
    if (!_isSetup) SetupStartingTransform(true);
    ApplyAt(time);
    _lastEvaluatedTime = time;
}

void AnimateByCurve::Reset() {
    if (!_inManualUpdate) return;
    _inManualUpdate = false;
    Engine::Transform* transform = Transform();
    transform->SetLocalPosition(StartPosition);
    transform->SetLocalRotation(Engine::Quaternion::Euler(StartRotation));
    transform->SetLocalScale(StartScale);
    _lastEvaluatedTime = 0.0F;
}

void AnimateByCurve::Start() { SetupStartingTransform(true); }

void AnimateByCurve::Update() {
    if (ManualUpdate) return;
    if (!_isSetup) SetupStartingTransform(true);
    ApplyAt(CycleTime());
}

void AnimateByCurve::ApplyAt(float t) {
    const Offsets offsets = EvaluateOffsets(t);
    Engine::Transform* transform = Transform();
    transform->SetLocalPosition(StartPosition + offsets.Position);
    transform->SetLocalRotation(Engine::Quaternion::Euler(StartRotation + offsets.Rotation));
    transform->SetLocalScale(StartScale + offsets.Scale);
}

} // namespace Quarrowe::Common::Utils
