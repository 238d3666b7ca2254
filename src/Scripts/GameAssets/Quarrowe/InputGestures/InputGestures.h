#pragma once
// The gesture host: once per frame it gathers the current touches (through the input manager)
// and hands the same list to every registered gesture, in registration order. Without a real
// touch it synthesises touches from the pointer and keys, so every gesture can be driven on a
// desktop:
// - the primary button held (without shift), or a position queued with InjectSingleTouch, is a
//   single touch (finger 100);
// - shift with the button held, or a turn of the wheel, is a two-finger movement (fingers 101 and
//   102, 400 px apart around the pointer) over three frames: start positions, end positions, and
//   a frame without the pair, which ends the gesture. With shift and the button the pair turns
//   0.2 degrees and shifts 0.1 px per px the pointer moved since the trigger began; the wheel
//   moves each finger 20 px out (up) or in (down).
// After the last finger leaves, the gestures get one more pass with no touches, then none until a
// touch arrives. A frame with a real touch drops the queued single-touch positions. Main thread
// only; the queue is shared by every host.
#include <array>
#include <deque>
#include <vector>

#include "Engine/Input/Input.h"
#include "Engine/Math/Vector2.h"

namespace Utils::InputGestures {

class AbstractGesture;

class InputGestures {
public:
    enum class SimulatedMultiTouchAction : int { None = 0, Zoom = 1, TwoFingers = 2 };
    enum class SimulatedMultiTouchState : int { Ready = 0, StartPosition = 1, EndPosition = 2 };

    static constexpr int SIMULATED_SINGLE_TOUCH_ID = 100;
    static constexpr int SIMULATED_MULTI_TOUCH_ID0 = 101;
    static constexpr int SIMULATED_MULTI_TOUCH_ID1 = 102;
    static constexpr float SIMULATED_MULTI_TOUCH_DISTANCE_PIXELS = 200.0F;
    static constexpr float SIMULATED_MULTI_TOUCH_ZOOM_DISTANCE_PIXELS = 20.0F;
    static constexpr std::size_t MaxTouches = 10;

    // The gesture is not owned: its owner keeps it alive as long as the host. There is no removal.
    void AddGesture(AbstractGesture* gesture);
    // One frame of recognition.
    void Update();

    static void InjectSingleTouch(const Engine::Vector2& position);
    static std::deque<Engine::Vector2>& SingleTouchPositions();

    std::size_t GestureCount() const noexcept { return _gestures.size(); }

private:
    void SimulateTouches();
    void AddTouch(int fingerId, const Engine::Vector2& position);

    std::vector<AbstractGesture*> _gestures;
    std::array<Engine::Touch, MaxTouches> _touchList{};
    int _validTouchCount = 0;
    bool _processTouches = false;
    SimulatedMultiTouchAction _multiTouchAction = SimulatedMultiTouchAction::None;
    SimulatedMultiTouchState _multiTouchState = SimulatedMultiTouchState::Ready;
    Engine::Vector2 _multiTouchCenter;
    Engine::Vector2 _multiTouchBegin;
    bool _multiTouchPositive = false;
};

} // namespace Utils::InputGestures
