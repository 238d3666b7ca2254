#pragma once
// Two fingers down and the first moved: the game's pan-zoom-turn gesture.
#include "Scripts/GameAssets/Quarrowe/InputGestures/Gestures/TwoFingerGestureBase.h"

namespace Utils::InputGestures::Gestures {

class TwoFingersGesture final : public TwoFingerGestureBase<TwoFingersGesture> {
public:
    static constexpr float MinDragDistance = 0.5F;
    static constexpr float MinDistanceBetweenTouchesPixels = 0.5F;

    using TwoFingerGestureBase::TwoFingerGestureBase;

    // The direction from the first to the second finger, clockwise from +x, in degrees in
    // [0, 360) despite its name.
    float AngleBetweenPositions() const {
        return CalculateAngleInRadians(_currentPositionPixels[0], _currentPositionPixels[1]);
    }
    static float CalculateAngleInRadians(const Engine::Vector2& firstPoint, const Engine::Vector2& secondPoint);

protected:
    float StartDistance() const override { return MinDistanceBetweenTouchesPixels; }
    bool Passes(const Engine::Vector2& p0, const Engine::Vector2&) const override {
        return (p0 - _beginPositionPixels[0]).SqrMagnitude() > MinDragDistance * MinDragDistance;
    }
};

} // namespace Utils::InputGestures::Gestures
