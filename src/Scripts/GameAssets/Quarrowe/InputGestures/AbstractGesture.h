#pragma once
// The base of the gestures: a state machine over the touches of one frame, fed by the gesture host
// (InputGestures). A gesture raises its own events synchronously from ProcessTouches; subscribers
// read the gesture's properties inside the callback.
//
// Every gesture ends its processing with this base's ProcessTouches (the end rule): with no touch
// left, a Recognized or Failed gesture returns to Ready, so a failed gesture stays failed until all
// fingers are lifted. Main thread only.
#include <functional>
#include <span>

#include "Engine/Input/Input.h"
#include "Engine/Math/Vector2.h"

namespace Utils::InputGestures {

class AbstractGesture {
public:
    enum class State : int { Ready = 0, Recognizing = 1, RecognizedAndRecognizing = 2, Recognized = 3, Failed = 4 };
    // Asked on every read of IsInputEnabled; a gesture without one is always enabled.
    using InputEnabledCheck = std::function<bool()>;
    // An origin and a unit direction.
    struct Line {
        Engine::Vector2 origin;
        Engine::Vector2 direction;
    };

    static constexpr float FLOAT_THRESHOLD = 0.0001F;
    static constexpr int InvalidFingerId = -1;
    // A touch whose finger id is InvalidFingerId.
    static const Engine::Touch InvalidFingerTouch;

    explicit AbstractGesture(InputEnabledCheck inputEnabledCheck = {})
        : _inputEnabledCheckDelegate(std::move(inputEnabledCheck)) {}
    virtual ~AbstractGesture() = default;
    AbstractGesture(const AbstractGesture&) = delete;
    AbstractGesture& operator=(const AbstractGesture&) = delete;

    bool IsInputEnabled() const { return !_inputEnabledCheckDelegate || _inputEnabledCheckDelegate(); }
    bool IsRecognizedAndRecognizing() const noexcept { return _state == State::RecognizedAndRecognizing; }
    State CurrentState() const noexcept { return _state; }

    // Only the first touchCount entries of touchList are valid.
    virtual void ProcessTouches(std::span<const Engine::Touch> touchList, int touchCount);

    // The first of the first touchCount touches with that finger id, else InvalidFingerTouch.
    static const Engine::Touch& FindTouchById(std::span<const Engine::Touch> touchList, int touchCount, int id);
    // False for (nearly) parallel lines, leaving intersection unchanged.
    static bool LineLineIntersection2D(const Line& line0, const Line& line1, Engine::Vector2& intersection);
    // A px value as a fraction of the larger screen side, and back.
    static float PixelsToScreenPercents(float pixels);
    static Engine::Vector2 PixelsToScreenPercents(const Engine::Vector2& pixels);
    static float ScreenPercentsToPixels(float percents);

protected:
    State _state = State::Ready;

private:
    InputEnabledCheck _inputEnabledCheckDelegate;
};

} // namespace Utils::InputGestures
