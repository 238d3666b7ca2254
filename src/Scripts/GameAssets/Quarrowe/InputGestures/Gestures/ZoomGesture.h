#pragma once
// Two fingers whose distance changed by more than the zoom distance since they went down; its
// center is the point of the finger line that stays in place under the scaling.
#include "Scripts/GameAssets/Quarrowe/InputGestures/Gestures/TwoFingerGestureBase.h"

namespace Utils::InputGestures::Gestures {

class ZoomGesture final : public TwoFingerGestureBase<ZoomGesture> {
public:
    static constexpr float MinDistanceBetweenTouchesPixels = 10.0F;
    static constexpr float MinDistanceChangePixels = 10.0F;

    using TwoFingerGestureBase::TwoFingerGestureBase;

    Engine::Vector2 ZoomCenterPositionPixels() const noexcept { return _centerPositionPixels; }
    Engine::Vector2 ZoomCenterPosition() const { return PixelsToScreenPercents(_centerPositionPixels); }
    // The finger distance now over the one when they went down; 1 when that was zero.
    float ZoomFactor() const {
        const float begin = (_beginPositionPixels[1] - _beginPositionPixels[0]).Magnitude();
        if (begin == 0.0F) return 1.0F;
        return (_currentPositionPixels[1] - _currentPositionPixels[0]).Magnitude() / begin;
    }
    void SetMinDistanceChange(float fraction) { _minDistanceChangePixels = ScreenPercentsToPixels(fraction); }

protected:
    float StartDistance() const override { return MinDistanceBetweenTouchesPixels; }
    void OnStarted() override {
        _beginDistancePixels = Engine::Vector2::Distance(_beginPositionPixels[0], _beginPositionPixels[1]);
    }
    bool Passes(const Engine::Vector2& p0, const Engine::Vector2& p1) const override;
    bool ComputeCenter(Engine::Vector2& center) const override;

private:
    float _minDistanceChangePixels = MinDistanceChangePixels;
    float _beginDistancePixels = 0.0F;
};

} // namespace Utils::InputGestures::Gestures
