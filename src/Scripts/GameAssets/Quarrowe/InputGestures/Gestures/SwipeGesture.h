#pragma once
// One finger moved further than the swipe distance, within about 36.9 degrees of the swipe's
// direction (cosine 0.8) and fast enough on average since it went down. A movement in the right
// direction that is too slow keeps waiting; one in a wrong direction fails.
#include "Engine/Math/Vector2.h"
#include "Scripts/GameAssets/Quarrowe/InputGestures/AbstractGesture.h"
#include "System/Event.h"

namespace Utils::InputGestures::Gestures {

class SwipeGesture final : public AbstractGesture {
public:
    enum class Direction : int { FromLeftToRight = 0, FromRightToLeft = 1, FromUpToDown = 2, FromDownToUp = 3 };

    static constexpr float MinSwipeDistancePixels = 10.0F;
    static constexpr float MinSwipeSpeedPixelsPerSecond = 10.0F;
    static constexpr float MinSwipeAngleCos = 0.8F;

    using AbstractGesture::AbstractGesture;

    Direction SwipeDirection = Direction::FromLeftToRight;

    System::Event<SwipeGesture&> GestureRecognizedEvent;
    System::Event<SwipeGesture&> GestureDraggingEvent;
    System::Event<SwipeGesture&> GestureCompleteEvent;

    Engine::Vector2 DragStartPosition() const { return PixelsToScreenPercents(_beginPosition); }
    Engine::Vector2 DragCurrentPosition() const { return PixelsToScreenPercents(_currentPosition); }
    Engine::Vector2 DragDelta() const { return PixelsToScreenPercents(_currentPosition - _beginPosition); }
    void SetMinSwipeDistance(float fraction) { _minSwipeDistancePixels = ScreenPercentsToPixels(fraction); }
    void SetMinSwipeSpeed(float fractionPerSecond) {
        _minSwipeSpeedPixelsPerSecond = ScreenPercentsToPixels(fractionPerSecond);
    }

    static Engine::Vector2 DirectionVector(Direction direction);

    void ProcessTouches(std::span<const Engine::Touch> touchList, int touchCount) override;

private:
    float _minSwipeSpeedPixelsPerSecond = MinSwipeSpeedPixelsPerSecond;
    float _minSwipeDistancePixels = MinSwipeDistancePixels;
    int _trackedId = InvalidFingerId;
    Engine::Vector2 _beginPosition;
    float _beginTime = 0.0F;
    Engine::Vector2 _currentPosition;
};

} // namespace Utils::InputGestures::Gestures
