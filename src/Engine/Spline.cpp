#include "Engine/Spline.h"

#include <algorithm>

#include "Engine/Math/Mathf.h"
#include "Engine/Time.h"
#include "Engine/Transform.h"

namespace Engine {

float SplineContainer::Length() const {
    float length = 0.0F;
    for (std::size_t i = 1; i < Knots.size(); ++i) length += Vector3::Distance(Knots[i - 1], Knots[i]);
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
    const float clamped = Mathf::Clamp01(t);
    const float length = Length();
    position = Knots.front();
    if (length <= 0.0F) return;
    float remaining = clamped * length;
    position = Knots.back();
    std::size_t last = 0;
    for (std::size_t i = 1; i < Knots.size(); ++i) {
        const float segment = Vector3::Distance(Knots[i - 1], Knots[i]);
        if (segment <= 0.0F) continue;
        last = i;
        if (remaining <= segment) {
            position = Vector3::Lerp(Knots[i - 1], Knots[i], remaining / segment);
            tangent = (Knots[i] - Knots[i - 1]) / segment;
            return;
        }
        remaining -= segment;
    }
    if (last > 0) tangent = (Knots[last] - Knots[last - 1]).Normalized();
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
    if (Duration <= 0.0F || _elapsed >= Duration) {
        _elapsed = std::max(Duration, 0.0F);
        _playing = false;
        Transform()->SetPosition(Container ? Container->EvaluatePosition(1.0F) : Transform()->Position());
        return;
    }
    Place();
}

void SplineAnimate::Place() {
    if (SplineContainer* container = Container.Get())
        Transform()->SetPosition(container->EvaluatePosition(_elapsed / std::max(Duration, 1e-6F)));
}

} // namespace Engine
