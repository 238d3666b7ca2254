#pragma once
// Two fingers moving in nearly the same direction (the first more than 10 px from where it went
// down): a two-finger drag; its center is where the previous and the current finger lines cross.
#include "Scripts/GameAssets/Quarrowe/InputGestures/Gestures/TwoFingerGestureBase.h"

namespace Utils::InputGestures::Gestures {

class RotateAroundGesture final : public TwoFingerGestureBase<RotateAroundGesture> {
public:
    static constexpr float MinDragDistance = 10.0F;
    static constexpr float MinDistanceBetweenTouchesPixels = 10.0F;

    using TwoFingerGestureBase::TwoFingerGestureBase;

    Engine::Vector2 DragStartPositionPixels() const {
        return (_beginPositionPixels[0] + _beginPositionPixels[1]) / 2.0F;
    }
    Engine::Vector2 DragPreviousPositionPixels() const {
        return (_previousPositionPixels[0] + _previousPositionPixels[1]) / 2.0F;
    }
    Engine::Vector2 DragCurrentPositionPixels() const {
        return (_currentPositionPixels[0] + _currentPositionPixels[1]) / 2.0F;
    }
    Engine::Vector2 CenterPositionPixels() const noexcept { return _centerPositionPixels; }
    Engine::Vector2 CenterPosition() const { return PixelsToScreenPercents(_centerPositionPixels); }

protected:
    float StartDistance() const override { return MinDistanceBetweenTouchesPixels; }
    bool Passes(const Engine::Vector2& p0, const Engine::Vector2& p1) const override {
        if ((p0 - _beginPositionPixels[0]).SqrMagnitude() <= MinDragDistance * MinDragDistance) return false;
        return Engine::Vector2::Dot(Engine::Vector2::Normalize(p0 - _beginPositionPixels[0]),
                                    Engine::Vector2::Normalize(p1 - _beginPositionPixels[1])) >= 0.7F;
    }
    bool ComputeCenter(Engine::Vector2& center) const override { return IntersectFingerLines(center); }
};

} // namespace Utils::InputGestures::Gestures
