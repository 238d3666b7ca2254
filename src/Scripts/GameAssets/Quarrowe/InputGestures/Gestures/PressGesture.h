#pragma once
// A tap, or RequiredPressCount taps: each down and up within the press time window without moving
// further than the press distance from where the first tap went down, with pauses between taps of
// at most MaxPauseTime. The recognising event comes when the first finger goes down; a failed
// press raises nothing after it.
#include "Engine/Math/Vector2.h"
#include "Scripts/GameAssets/Quarrowe/InputGestures/AbstractGesture.h"
#include "System/Event.h"

namespace Utils::InputGestures::Gestures {

class PressGesture final : public AbstractGesture {
public:
    static constexpr float MinPressDistancePixels = 10.0F;

    using AbstractGesture::AbstractGesture;

    // Seconds of game time.
    float MinPressTime = 0.0F;
    float MaxPressTime = 0.5F;
    float MaxPauseTime = 1.0F;
    int RequiredPressCount = 1;

    System::Event<PressGesture&> GestureRecognizingEvent;
    System::Event<PressGesture&> GestureRecognizedEvent;

    Engine::Vector2 PositionPixels() const noexcept { return _beginPosition; }
    Engine::Vector2 Position() const { return PixelsToScreenPercents(_beginPosition); }
    void SetMaxPressDistance(float fraction) { _maxPressDistancePixels = ScreenPercentsToPixels(fraction); }
    void SetMaxPressDistanceInPixels(float pixels) noexcept { _maxPressDistancePixels = pixels; }
    float MaxPressDistanceInPixels() const noexcept { return _maxPressDistancePixels; }

    void ProcessTouches(std::span<const Engine::Touch> touchList, int touchCount) override;

private:
    void Track(const Engine::Touch& touch, float now);

    float _maxPressDistancePixels = MinPressDistancePixels;
    int _trackedId = InvalidFingerId;
    float _beginTime = 0.0F;
    Engine::Vector2 _beginPosition;
    int _pressCount = 0;
};

} // namespace Utils::InputGestures::Gestures
