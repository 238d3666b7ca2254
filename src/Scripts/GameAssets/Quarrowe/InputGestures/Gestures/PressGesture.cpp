/*
 * Counts taps within one Recognizing state, which alternates between a finger being down and a
 * pause. A valid _trackedId marks a press and InvalidFingerId marks a pause; _beginTime holds the
 * start of whichever phase is running.
 */
#include "Scripts/GameAssets/Quarrowe/InputGestures/Gestures/PressGesture.h"

#include "Engine/Time.h"

namespace Utils::InputGestures::Gestures {

// Starts a sequence at its first tap; later taps bypass this so that the count and the first
// position survive.
void PressGesture::Track(const Engine::Touch& touch, float now) {
    _trackedId = touch.fingerId;
    _beginTime = now;
    _beginPosition = touch.position;
    _pressCount = 0;
}

void PressGesture::ProcessTouches(std::span<const Engine::Touch> touchList, int touchCount) {
    const float now = Engine::Time::GameTime();
    if (_state == State::Ready) {
        if (touchCount == 1) {
            if (!IsInputEnabled()) {
                _state = State::Failed;
            } else {
                Track(touchList[0], now);
                _state = State::Recognizing;
                GestureRecognizingEvent.Invoke(*this);
            }
        }
    } else if (_state == State::Recognizing) {
        if (!IsInputEnabled()) {
            _state = State::Failed;
        } else if (_trackedId != InvalidFingerId) {
            // Only the tracked finger matters during a press, so another finger landing does not
            // fail it.
            const Engine::Touch& touch = FindTouchById(touchList, touchCount, _trackedId);
            if (touch.fingerId != InvalidFingerId) {
                if (Engine::Vector2::Distance(_beginPosition, touch.position) > _maxPressDistancePixels) {
                    _state = State::Failed;
                }
            } else {
                const float held = now - _beginTime;
                if (held < MinPressTime || held > MaxPressTime) {
                    _state = State::Failed;
                } else {
                    _trackedId = InvalidFingerId;
                    ++_pressCount;
                    if (_pressCount >= RequiredPressCount) {
                        _state = State::Recognized;
                        GestureRecognizedEvent.Invoke(*this);
                    } else {
                        // The pause is timed from this release. With two taps required, a release
                        // at 0.2 s and a touch at 0.9 s give a pause of 0.7 s, within the default
                        // 1.0 s.
                        _beginTime = now;
                    }
                }
            }
        } else {
            const float pause = now - _beginTime;
            if (touchCount == 1) {
                if (pause > MaxPauseTime) {
                    // A late touch becomes the first tap of a new sequence, without raising the
                    // recognizing event again.
                    Track(touchList[0], now);
                } else if (Engine::Vector2::Distance(_beginPosition, touchList[0].position) <=
                           _maxPressDistancePixels) {
                    // _beginPosition stays at the first tap, so small shifts between taps cannot
                    // add up.
                    _trackedId = touchList[0].fingerId;
                    _beginTime = now;
                } else {
                    _state = State::Failed;
                }
            } else if (pause > MaxPauseTime) {
                _state = State::Failed;
            }
        }
    }
    AbstractGesture::ProcessTouches(touchList, touchCount);
}

} // namespace Utils::InputGestures::Gestures
