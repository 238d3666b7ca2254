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
    const float clamped = Mathf::Clamp01(t);
    const float length = Length();
    Vector3 local = Knots.front();
    if (length > 0.0F) {
        float remaining = clamped * length;
        local = Knots.back();
        for (std::size_t i = 1; i < Knots.size(); ++i) {
            const float segment = Vector3::Distance(Knots[i - 1], Knots[i]);
            if (remaining <= segment && segment > 0.0F) {
                local = Vector3::Lerp(Knots[i - 1], Knots[i], remaining / segment);
                break;
            }
            remaining -= segment;
        }
    }
    return transform->TransformPoint(local);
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
