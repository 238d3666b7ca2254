/*
 * Follows one finger from touch down through the pan threshold to its release, raising events as
 * the state changes. Each frame makes at most one transition in the switch, then the base applies
 * the end rule.
 */
#include "Scripts/GameAssets/Quarrowe/InputGestures/Gestures/PanGesture.h"

namespace Utils::InputGestures::Gestures {

void PanGesture::ProcessTouches(std::span<const Engine::Touch> touchList, int touchCount) {
    switch (_state) {
    case State::Ready:
        if (touchCount != 1) break;
        if (!IsInputEnabled()) {
            _state = State::Failed;
            break;
        }
        _trackedId = touchList[0].fingerId;
        _beginPosition = _previousPosition = touchList[0].position;
        _state = State::Recognizing;
        break;
    case State::Recognizing: {
        const Engine::Touch& touch = FindTouchById(touchList, touchCount, _trackedId);
        // A finger lifted before the threshold fails here, and the base call below returns the
        // gesture to Ready in the same frame.
        if (touchCount != 1 || touch.fingerId == InvalidFingerId || !IsInputEnabled()) {
            _state = State::Failed;
        } else if (Engine::Vector2::Distance(_beginPosition, touch.position) > _minPanDistancePixels) {
            _currentPosition = touch.position;
            _state = State::RecognizedAndRecognizing;
            GestureRecognizedEvent.Invoke(*this);
        }
        break;
    }
    case State::RecognizedAndRecognizing: {
        const Engine::Touch& touch = FindTouchById(touchList, touchCount, _trackedId);
        if (touchCount == 1 && touch.fingerId != InvalidFingerId && IsInputEnabled()) {
            _previousPosition = _currentPosition;
            _currentPosition = touch.position;
            GestureDraggingEvent.Invoke(*this);
        } else {
            // Set before the event, so subscribers already see the pan as ended. If a second
            // finger ended it, one finger remaining later can start a new pan without a full lift.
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
