/*
 * Decides when two fingers count as rotating and reports the angle turned. The begin, previous and
 * current finger positions come from TwoFingerGestureBase, and each angle compares the line from
 * finger 0 to finger 1 at two of those moments.
 */
#pragma once
// Two fingers whose line turned by more than MinAngleChange degrees since they went down; its
// center is where the previous and the current finger lines cross.
#include "Scripts/GameAssets/Quarrowe/InputGestures/Gestures/TwoFingerGestureBase.h"

namespace Utils::InputGestures::Gestures {

class RotateGesture final : public TwoFingerGestureBase<RotateGesture> {
public:
    static constexpr float MinDistanceBetweenTouchesPixels = 10.0F;

    using TwoFingerGestureBase::TwoFingerGestureBase;

    float MinAngleChange = 5.0F;

    Engine::Vector2 RotateCenterPositionPixels() const noexcept { return _centerPositionPixels; }
    Engine::Vector2 RotateCenterPosition() const { return PixelsToScreenPercents(_centerPositionPixels); }
    // Measured from the current line back to the begin line, which sets the sign. It depends on
    // the two lines alone, so a full turn reads as 0 again.
    float RotateAngleDegrees() const {
        return Engine::Vector2::SignedAngle(_currentPositionPixels[1] - _currentPositionPixels[0],
                                            _beginPositionPixels[1] - _beginPositionPixels[0]);
    }
    float RotateDeltaAngleDegrees() const {
        return Engine::Vector2::SignedAngle(_currentPositionPixels[1] - _currentPositionPixels[0],
                                            _previousPositionPixels[1] - _previousPositionPixels[0]);
    }

protected:
    float StartDistance() const override { return MinDistanceBetweenTouchesPixels; }
    bool Passes(const Engine::Vector2& p0, const Engine::Vector2& p1) const override {
        // Angle is unsigned, so either direction passes. A line going from (100,0) to (100,10) has
        // turned about 5.7 degrees and passes the default 5; (100,8), about 4.6, does not.
        return Engine::Vector2::Angle(p1 - p0, _beginPositionPixels[1] - _beginPositionPixels[0]) > MinAngleChange;
    }
    bool ComputeCenter(Engine::Vector2& center) const override { return IntersectFingerLines(center); }
};

} // namespace Utils::InputGestures::Gestures
