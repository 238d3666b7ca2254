/*
 * Places points on a polyline by distance: t is turned into a length along the summed segments,
 * and the segment holding that length gives the point and the direction. EvaluateLocal does this
 * walk in the container's space, and the world versions carry its result through the transform.
 * SplineAnimate turns elapsed time into t and moves its own transform. Lengths are summed anew on
 * each call, so a change to the knots counts from the next evaluation.
 */
#include "Engine/Spline.h"

#include <algorithm>
#include <cmath>

#include "Engine/Math/Mathf.h"
#include "Engine/Time.h"
#include "Engine/Transform.h"

namespace Engine {

namespace {

// The path's knots in travel order, without a copy: a closed path ends where it began.
struct PathOf {
    // Three knots on a closed path count as 4, and index 3 falls back to the first knot. The view
    // refers to the container's vector, so it must not outlive it.
    explicit PathOf(const SplineContainer& spline) noexcept
        : knots(spline.Knots), count(spline.Knots.size() + (spline.Closed && spline.Knots.size() > 1 ? 1 : 0)) {}
    std::size_t size() const noexcept { return count; }
    const Vector3& operator[](std::size_t i) const noexcept { return i < knots.size() ? knots[i] : knots.front(); }
    const Vector3& front() const noexcept { return knots.front(); }
    const Vector3& back() const noexcept { return (*this)[count - 1]; }

    const std::vector<Vector3>& knots;
    std::size_t count;
};

} // namespace

float SplineContainer::Length() const {
    const PathOf path(*this);
    float length = 0.0F;
    for (std::size_t i = 1; i < path.size(); ++i) length += Vector3::Distance(path[i - 1], path[i]);
    return length;
}

Vector3 SplineContainer::EvaluatePosition(float t) const {
    const Engine::Transform* transform = Transform();
    if (Knots.empty()) return transform->Position();
    Vector3 local;
    Vector3 tangent;
    Vector3 up;
    EvaluateLocal(t, local, tangent, up);
    return transform->TransformPoint(local);
}

void SplineContainer::EvaluateLocal(float t, Vector3& position, Vector3& tangent, Vector3& up) const {
    up = Vector3(0.0F, 1.0F, 0.0F);
    tangent = Vector3(0.0F, 0.0F, 0.0F);
    position = Vector3(0.0F, 0.0F, 0.0F);
    if (Knots.empty()) return;
    const PathOf path(*this);
    // A closed path wraps: -0.1 is 0.9 of the way round.
    const float clamped = Closed ? t - std::floor(t) : Mathf::Clamp01(t);
    // A whole t on a closed path has become 0 by now, which gives the first knot, the same point
    // as the end.
    const float length = Length();
    position = path.front();
    if (length <= 0.0F) return;
    float remaining = clamped * length;
    // The end is set beforehand, so rounding that leaves a little of remaining after the last
    // segment still yields it.
    position = path.back();
    std::size_t last = 0;
    for (std::size_t i = 1; i < path.size(); ++i) {
        const float segment = Vector3::Distance(path[i - 1], path[i]);
        // Repeated knots make segments of no length, which would divide by zero below.
        if (segment <= 0.0F) continue;
        last = i;
        // With knots at x = 0, 3 and 10 and t = 0.5, remaining is 5; the first segment leaves 2,
        // and 2/7 of the second gives x = 5.
        if (remaining <= segment) {
            position = Vector3::Lerp(path[i - 1], path[i], remaining / segment);
            tangent = (path[i] - path[i - 1]) / segment;
            return;
        }
        remaining -= segment;
    }
    if (last > 0) tangent = (path[last] - path[last - 1]).Normalized();
}

void SplineContainer::Evaluate(float t, Vector3& position, Vector3& tangent, Vector3& up) const {
    EvaluateLocal(t, position, tangent, up);
    const Engine::Transform* transform = Transform();
    if (Knots.empty()) {
        position = transform->Position();
        return;
    }
    position = transform->TransformPoint(position);
    tangent = transform->TransformDirection(tangent);
    up = transform->Up();
}

void SplineAnimate::Restart(bool autoplay) {
    _elapsed = 0.0F;
    _playing = autoplay;
    Place();
}

void SplineAnimate::Update() {
    if (!_playing) return;
    _elapsed += Time::DeltaTime();
    // Testing Duration first keeps a zero out of any division, and the end is evaluated at exactly
    // 1 instead of a rounded quotient.
    if (Duration <= 0.0F || _elapsed >= Duration) {
        _elapsed = std::max(Duration, 0.0F);
        _playing = false;
        Transform()->SetPosition(Container ? Container->EvaluatePosition(1.0F) : Transform()->Position());
        return;
    }
    Place();
}

// Without a container the object stays where it is. The lower bound on the divisor makes a
// Duration of 0 with no time elapsed give t = 0, the start.
void SplineAnimate::Place() {
    if (SplineContainer* container = Container.Get())
        Transform()->SetPosition(container->EvaluatePosition(_elapsed / std::max(Duration, 1e-6F)));
}

} // namespace Engine
