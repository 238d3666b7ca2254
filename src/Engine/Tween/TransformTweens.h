#pragma once
// Tweens of a transform's local position and rotation. Each has the transform as its target and
// link, so it dies with it and Tweens::Kill(transform) stops it. The start value is read at the
// tween's first step after its delay; positions are not snapped.
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Tween/Tween.h"

namespace Engine {

class Transform;

class TransformTweens {
public:
    TransformTweens() = delete;

    // A null transform is a NullReferenceException.
    static Tween LocalMove(Transform* transform, const Vector3& endValue, float duration);
    static Tween Move(Transform* transform, const Vector3& endValue, float duration);
    // The shortest way from the rotation at the first step.
    static Tween LocalRotate(Transform* transform, const Quaternion& endValue, float duration);
};

} // namespace Engine
