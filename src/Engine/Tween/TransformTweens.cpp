/*
 * Animates a transform through one template: the tween itself runs a plain number from 0 to 1, and
 * the setter mixes the stored start with the end value and writes the result. The three public
 * methods differ only in what they read, write and mix with.
 */
#include "Engine/Tween/TransformTweens.h"

#include <memory>

#include "Engine/Transform.h"
#include "System/Exception.h"

namespace Engine {

namespace {

// The tween runs a progress from 0 to 1; its getter, called at the first step, reads the start.
template <class V, class Get, class Set, class Mix>
Tween Progress(Transform* transform, const V& endValue, float duration, Get get, Set set, Mix mix) {
    // Checked before Tweens::To, so that a null transform registers no tween.
    if (transform == nullptr) throw System::NullReferenceException();
    // Shared by the two accessors: the getter fills it once, before the first setter call, and
    // later cycles mix from the same start.
    auto from = std::make_shared<V>();
    return Tweens::To(
               [transform, from, get] {
                   *from = get(transform);
                   return 0.0F;
               },
               [transform, from, endValue, set, mix](float t) { set(transform, mix(*from, endValue, t)); }, 1.0F,
               duration)
        .SetTarget(transform)
        .SetLink(transform);
}

// Not clamped: from 0 to 10 at t = 1.1 gives 11, which the back and elastic eases need.
Vector3 LerpPosition(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * t; }

} // namespace

Tween TransformTweens::LocalMove(Transform* transform, const Vector3& endValue, float duration) {
    return Progress(
        transform, endValue, duration, [](Transform* tr) { return tr->LocalPosition(); },
        [](Transform* tr, const Vector3& v) { tr->SetLocalPosition(v); }, LerpPosition);
}

Tween TransformTweens::Move(Transform* transform, const Vector3& endValue, float duration) {
    return Progress(
        transform, endValue, duration, [](Transform* tr) { return tr->Position(); },
        [](Transform* tr, const Vector3& v) { tr->SetPosition(v); }, LerpPosition);
}

Tween TransformTweens::LocalRotate(Transform* transform, const Quaternion& endValue, float duration) {
    return Progress(
        transform, endValue, duration, [](Transform* tr) { return tr->LocalRotation(); },
        [](Transform* tr, const Quaternion& q) { tr->SetLocalRotation(q); },
        [](const Quaternion& a, const Quaternion& b, float t) { return Quaternion::SlerpUnclamped(a, b, t); });
}

} // namespace Engine
