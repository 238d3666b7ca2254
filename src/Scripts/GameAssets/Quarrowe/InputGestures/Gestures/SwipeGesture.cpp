/*
 * Recognizes a one-finger swipe by testing distance, then direction, then average speed, and
 * afterwards reports dragging until the finger leaves or another lands. Too short or too slow a
 * movement keeps waiting, while a wrong direction fails the gesture.
 */
#include "Scripts/GameAssets/Quarrowe/InputGestures/Gestures/SwipeGesture.h"

#include <limits>

#include "Engine/Time.h"

namespace Utils::InputGestures::Gestures {

Engine::Vector2 SwipeGesture::DirectionVector(Direction direction) {
    switch (direction) {
    case Direction::FromLeftToRight: return {1.0F, 0.0F};
    case Direction::FromRightToLeft: return {-1.0F, 0.0F};
    // Touch positions grow upwards in y, so a downward swipe is negative.
    case Direction::FromUpToDown: return {0.0F, -1.0F};
    case Direction::FromDownToUp: return {0.0F, 1.0F};
    }
    return {};
}

void SwipeGesture::ProcessTouches(std::span<const Engine::Touch> touchList, int touchCount) {
    const float now = Engine::Time::GameTime();
    switch (_state) {
    case State::Ready:
        if (touchCount != 1) break;
        // Input is checked only at touch down; disabling it later does not stop a swipe already
        // being followed.
        if (!IsInputEnabled()) {
            _state = State::Failed;
            break;
        }
        _trackedId = touchList[0].fingerId;
        _beginPosition = touchList[0].position;
        _beginTime = now;
        _state = State::Recognizing;
        break;
    case State::Recognizing: {
        const Engine::Touch& touch = FindTouchById(touchList, touchCount, _trackedId);
        if (touchCount != 1 || touch.fingerId == InvalidFingerId) {
            _state = State::Failed;
            break;
        }
        const float distance = Engine::Vector2::Distance(_beginPosition, touch.position);
        if (distance <= _minSwipeDistancePixels) break;
        const Engine::Vector2 movement = Engine::Vector2::Normalize(touch.position - _beginPosition);
        // Both vectors have unit length, so the dot product is the cosine of the angle between
        // them. A movement of (30,40) normalizes to (0.6,0.8) and scores 0.6 against left to
        // right.
        if (Engine::Vector2::Dot(movement, DirectionVector(SwipeDirection)) < MinSwipeAngleCos) {
            _state = State::Failed;
            break;
        }
        // A swipe moved within its first frame has no elapsed time: it is as fast as can be.
        const float elapsed = now - _beginTime;
        const float speed = elapsed > 0.0F ? distance / elapsed : std::numeric_limits<float>::infinity();
        // Speed is averaged since touch down: 100 px in 0.5 s is 200 px/s. A slow start stays in
        // Recognizing, so a finger that speeds up can still qualify.
        if (speed < _minSwipeSpeedPixelsPerSecond) break;
        _currentPosition = touch.position;
        _state = State::RecognizedAndRecognizing;
        GestureRecognizedEvent.Invoke(*this);
        break;
    }
    case State::RecognizedAndRecognizing: {
        const Engine::Touch& touch = FindTouchById(touchList, touchCount, _trackedId);
        if (touchCount == 1 && touch.fingerId != InvalidFingerId) {
            _currentPosition = touch.position;
            GestureDraggingEvent.Invoke(*this);
        } else {
            // Ready is set before the event, so a handler reading the state finds the swipe
            // finished.
            _state = State::Ready;
            GestureCompleteEvent.Invoke(*this);
        }
        break;
    }
    case State::Recognized:
    case State::Failed: break;
    }
    AbstractGesture::ProcessTouches(touchList, touchCount);
}

} // namespace Utils::InputGestures::Gestures
