#pragma once
// What the two-finger gestures share: two fingers that went down far enough apart start it; each
// later frame with exactly those two fingers either passes the gesture's test (recognised, then
// dragging in the same frame) or waits; a frame without them fails a waiting gesture and completes
// a recognised one. Input is consulted only until the gesture is recognised.
//
// Entry 0 of the position arrays belongs to the first tracked finger, entry 1 to the second.
#include <array>

#include "Engine/Math/Vector2.h"
#include "Engine/Screen.h"
#include "Scripts/GameAssets/Quarrowe/InputGestures/AbstractGesture.h"
#include "System/Event.h"

namespace Utils::InputGestures::Gestures {

template <class Derived>
class TwoFingerGestureBase : public AbstractGesture {
public:
    using AbstractGesture::AbstractGesture;

    System::Event<Derived&> GestureRecognizedEvent;
    System::Event<Derived&> GestureDraggingEvent;
    System::Event<Derived&> GestureCompleteEvent;

    // The mean movement of the two fingers since the previous frame.
    Engine::Vector2 DragDeltaPixels() const {
        return ((_currentPositionPixels[0] - _previousPositionPixels[0]) +
                (_currentPositionPixels[1] - _previousPositionPixels[1])) /
               2.0F;
    }
    // The finger distance now over the one of the previous frame; 1 when the earlier distance is
    // zero, so a consumer that scales by it keeps its scale.
    float ZoomDeltaFactor() const {
        const float previous = (_previousPositionPixels[1] - _previousPositionPixels[0]).Magnitude();
        if (previous == 0.0F) return 1.0F;
        return (_currentPositionPixels[1] - _currentPositionPixels[0]).Magnitude() / previous;
    }

    void ProcessTouches(std::span<const Engine::Touch> touchList, int touchCount) override {
        switch (_state) {
        case State::Ready: {
            if (touchCount != 2) break;
            if (Engine::Vector2::Distance(touchList[0].position, touchList[1].position) < StartDistance()) break;
            if (!IsInputEnabled()) {
                _state = State::Failed;
                break;
            }
            for (std::size_t i = 0; i < 2; ++i) {
                _trackedId[i] = touchList[i].fingerId;
                _beginPositionPixels[i] = _previousPositionPixels[i] = _currentPositionPixels[i] =
                    touchList[i].position;
            }
            OnStarted();
            _state = State::Recognizing;
            break;
        }
        case State::Recognizing: {
            const Engine::Touch& first = FindTouchById(touchList, touchCount, _trackedId[0]);
            const Engine::Touch& second = FindTouchById(touchList, touchCount, _trackedId[1]);
            if (first.fingerId == InvalidFingerId || second.fingerId == InvalidFingerId || touchCount != 2 ||
                !IsInputEnabled()) {
                _state = State::Failed;
                break;
            }
            if (!Passes(first.position, second.position)) break;
            _state = State::RecognizedAndRecognizing;
            ApplyPositions(first.position, second.position);
            GestureRecognizedEvent.Invoke(Self());
            GestureDraggingEvent.Invoke(Self());
            break;
        }
        case State::RecognizedAndRecognizing: {
            const Engine::Touch& first = FindTouchById(touchList, touchCount, _trackedId[0]);
            const Engine::Touch& second = FindTouchById(touchList, touchCount, _trackedId[1]);
            if (first.fingerId != InvalidFingerId && second.fingerId != InvalidFingerId && touchCount == 2) {
                ApplyPositions(first.position, second.position);
                GestureDraggingEvent.Invoke(Self());
            } else {
                _state = State::Ready;
                GestureCompleteEvent.Invoke(Self());
            }
            break;
        }
        case State::Recognized:
        case State::Failed: break;
        }
        AbstractGesture::ProcessTouches(touchList, touchCount);
    }

protected:
    // Two fingers closer than this keep the gesture in Ready.
    virtual float StartDistance() const = 0;
    virtual bool Passes(const Engine::Vector2& p0, const Engine::Vector2& p1) const = 0;
    virtual void OnStarted() {}
    // The new center from the updated positions, before it is clamped; false keeps the old one.
    virtual bool ComputeCenter(Engine::Vector2&) const { return false; }

    // The center through the intersection of the previous and the current finger lines.
    bool IntersectFingerLines(Engine::Vector2& center) const {
        const Line previous{_previousPositionPixels[0],
                            Engine::Vector2::Normalize(_previousPositionPixels[1] - _previousPositionPixels[0])};
        const Line current{_currentPositionPixels[0],
                           Engine::Vector2::Normalize(_currentPositionPixels[1] - _currentPositionPixels[0])};
        return LineLineIntersection2D(previous, current, center);
    }

    std::array<int, 2> _trackedId{InvalidFingerId, InvalidFingerId};
    std::array<Engine::Vector2, 2> _beginPositionPixels{};
    std::array<Engine::Vector2, 2> _previousPositionPixels{};
    std::array<Engine::Vector2, 2> _currentPositionPixels{};
    Engine::Vector2 _centerPositionPixels;

private:
    Derived& Self() { return static_cast<Derived&>(*this); }

    void ApplyPositions(const Engine::Vector2& p0, const Engine::Vector2& p1) {
        _previousPositionPixels = _currentPositionPixels;
        _currentPositionPixels[0] = p0;
        _currentPositionPixels[1] = p1;
        Engine::Vector2 center = _centerPositionPixels;
        if (!ComputeCenter(center)) return;
        const float width = static_cast<float>(Engine::Screen::Width());
        const float height = static_cast<float>(Engine::Screen::Height());
        if (center.x < 0.0F) center.x = 0.0F;
        if (center.y < 0.0F) center.y = 0.0F;
        if (center.x >= width) center.x = width - 1.0F;
        if (center.y >= height) center.y = height - 1.0F;
        _centerPositionPixels = center;
    }
};

} // namespace Utils::InputGestures::Gestures
