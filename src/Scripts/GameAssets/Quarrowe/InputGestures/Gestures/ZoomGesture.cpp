#include "Scripts/GameAssets/Quarrowe/InputGestures/Gestures/ZoomGesture.h"

#include <cmath>

namespace Utils::InputGestures::Gestures {

bool ZoomGesture::Passes(const Engine::Vector2& p0, const Engine::Vector2& p1) const {
    return std::fabs(Engine::Vector2::Distance(p0, p1) - _beginDistancePixels) > _minDistanceChangePixels;
}

bool ZoomGesture::ComputeCenter(Engine::Vector2& center) const {
    const Engine::Vector2& c0 = _currentPositionPixels[0];
    const Engine::Vector2& c1 = _currentPositionPixels[1];
    const float length = (c1 - c0).Magnitude();
    if (length < 0.001F) {
        center = c0;
        return true;
    }
    const Engine::Vector2 u = (c1 - c0) / length;
    const float a = Engine::Vector2::Dot(_previousPositionPixels[0] - c0, u);
    const float b = Engine::Vector2::Dot(_previousPositionPixels[1] - c0, u);
    const float g = length + a - b;
    if (std::fabs(g) < 0.001F) return false;
    center = c0 + u * (length * a / g);
    return true;
}

} // namespace Utils::InputGestures::Gestures
