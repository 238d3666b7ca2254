#include "Scripts/GameAssets/Quarrowe/InputGestures/Gestures/TwoFingersGesture.h"

#include "Engine/Math/Mathf.h"

namespace Utils::InputGestures::Gestures {

float TwoFingersGesture::CalculateAngleInRadians(const Engine::Vector2& firstPoint,
                                                 const Engine::Vector2& secondPoint) {
    const Engine::Vector2 d = secondPoint - firstPoint;
    const Engine::Vector2 n = Engine::Vector2::Normalize(d);
    const float a = Engine::Mathf::Acos(n.x) * Engine::Mathf::Rad2Deg;
    return d.y > 0.0F ? 360.0F - a : a;
}

} // namespace Utils::InputGestures::Gestures
