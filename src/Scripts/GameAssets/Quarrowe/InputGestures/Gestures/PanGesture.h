#pragma once
// One finger dragged further than the pan distance: recognised once, then one dragging event per
// frame while that finger alone stays down, and complete when it leaves or another finger lands.
// At the recognised event the previous position still holds the begin position.
#include "Engine/Math/Vector2.h"
#include "Scripts/GameAssets/Quarrowe/InputGestures/AbstractGesture.h"
#include "System/Event.h"

namespace Utils::InputGestures::Gestures {

class PanGesture final : public AbstractGesture {
public:
    static constexpr float MinPanDistancePixels = 10.0F;

    using AbstractGesture::AbstractGesture;

    System::Event<PanGesture&> GestureRecognizedEvent;
    System::Event<PanGesture&> GestureDraggingEvent;
    System::Event<PanGesture&> GestureCompleteEvent;

    Engine::Vector2 DragStartPositionPixels() const noexcept { return _beginPosition; }
    Engine::Vector2 DragPreviousPositionPixels() const noexcept { return _previousPosition; }
    Engine::Vector2 DragCurrentPositionPixels() const noexcept { return _currentPosition; }
    Engine::Vector2 DragStartPosition() const { return PixelsToScreenPercents(_beginPosition); }
    Engine::Vector2 DragPreviousPosition() const { return PixelsToScreenPercents(_previousPosition); }
    Engine::Vector2 DragCurrentPosition() const { return PixelsToScreenPercents(_currentPosition); }
    void SetMinPanDistance(float fraction) { _minPanDistancePixels = ScreenPercentsToPixels(fraction); }
    void SetMinPanDistanceInPixels(float pixels) noexcept { _minPanDistancePixels = pixels; }
    float MinPanDistanceInPixels() const noexcept { return _minPanDistancePixels; }

    void ProcessTouches(std::span<const Engine::Touch> touchList, int touchCount) override;

private:
    float _minPanDistancePixels = MinPanDistancePixels;
    int _trackedId = InvalidFingerId;
    Engine::Vector2 _beginPosition;
    Engine::Vector2 _previousPosition;
    Engine::Vector2 _currentPosition;
};

} // namespace Utils::InputGestures::Gestures
