#include "Scripts/GameAssets/Quarrowe/InputGestures/InputGestures.h"

#include <cmath>

#include "Engine/Math/Mathf.h"
#include "Scripts/GameAssets/Quarrowe/InputGestures/AbstractGesture.h"
#include "Scripts/Game/Presentation/Managers/InputManager.h"

namespace Utils::InputGestures {

using Game::Presentation::Managers::InputManager;

void InputGestures::AddGesture(AbstractGesture* gesture) {
    if (gesture != nullptr) _gestures.push_back(gesture);
}

std::deque<Engine::Vector2>& InputGestures::SingleTouchPositions() {
    static std::deque<Engine::Vector2> positions;
    return positions;
}

void InputGestures::InjectSingleTouch(const Engine::Vector2& position) { SingleTouchPositions().push_back(position); }

void InputGestures::AddTouch(int fingerId, const Engine::Vector2& position) {
    if (static_cast<std::size_t>(_validTouchCount) >= MaxTouches) return;
    Engine::Touch touch{};
    touch.fingerId = fingerId;
    touch.position = position;
    _touchList[static_cast<std::size_t>(_validTouchCount++)] = touch;
}

void InputGestures::Update() {
    _validTouchCount = 0;
    bool realTouch = false;
    // The count is read anew for every id: reading a simulated touch eats it.
    for (int id = 0; id < InputManager::TouchCount(); ++id) {
        const Engine::Touch touch = InputManager::GetTouch(id, true);
        if (touch.phase == Engine::TouchPhase::Canceled) continue;
        if (static_cast<std::size_t>(_validTouchCount) < MaxTouches) {
            _touchList[static_cast<std::size_t>(_validTouchCount++)] = touch;
        }
        realTouch = true;
    }
    if (!realTouch) SimulateTouches();
    if (_validTouchCount > 0 || _processTouches) {
        // A snapshot: a subscriber may add gestures from inside its callback.
        const std::vector<AbstractGesture*> gestures = _gestures;
        for (AbstractGesture* gesture : gestures) gesture->ProcessTouches(_touchList, _validTouchCount);
    }
    _processTouches = _validTouchCount > 0;
    if (realTouch) SingleTouchPositions().clear();
}

void InputGestures::SimulateTouches() {
    const bool shift =
        Engine::Input::GetKey(Engine::KeyCode::LeftShift) || Engine::Input::GetKey(Engine::KeyCode::RightShift);
    const bool button = Engine::Input::GetMouseButton(0);
    const float wheel = Engine::Input::MouseScrollDelta().y;
    const Engine::Vector3 mouse3 = Engine::Input::MousePosition();
    const Engine::Vector2 mouse(mouse3.x, mouse3.y);
    std::deque<Engine::Vector2>& queued = SingleTouchPositions();

    if (!shift && (button || !queued.empty())) {
        Engine::Vector2 position = mouse;
        if (!queued.empty()) {
            position = queued.front();
            queued.pop_front();
        }
        AddTouch(SIMULATED_SINGLE_TOUCH_ID, position);
    }

    constexpr float distance = SIMULATED_MULTI_TOUCH_DISTANCE_PIXELS;
    switch (_multiTouchState) {
    case SimulatedMultiTouchState::Ready:
        if ((button && shift) || wheel != 0.0F) {
            _multiTouchPositive = wheel > 0.0F;
            _multiTouchAction = button && shift && wheel == 0.0F ? SimulatedMultiTouchAction::TwoFingers
                                                                 : SimulatedMultiTouchAction::Zoom;
            _multiTouchCenter = mouse;
            AddTouch(SIMULATED_MULTI_TOUCH_ID0, _multiTouchCenter + Engine::Vector2(-distance, 0.0F));
            AddTouch(SIMULATED_MULTI_TOUCH_ID1, _multiTouchCenter + Engine::Vector2(distance, 0.0F));
            _multiTouchState = SimulatedMultiTouchState::StartPosition;
        } else {
            _multiTouchAction = SimulatedMultiTouchAction::None;
            _multiTouchBegin = mouse;
        }
        break;
    case SimulatedMultiTouchState::StartPosition: {
        const Engine::Vector2& center = _multiTouchCenter;
        if (_multiTouchAction == SimulatedMultiTouchAction::TwoFingers) {
            const float angle = (_multiTouchBegin.x - center.x) * 0.2F * Engine::Mathf::Deg2Rad;
            const float dy = (_multiTouchBegin.y - center.y) * -0.1F;
            const float c = std::cos(angle);
            const float s = std::sin(angle);
            AddTouch(SIMULATED_MULTI_TOUCH_ID0, {center.x - distance * c, center.y - distance * s + dy});
            AddTouch(SIMULATED_MULTI_TOUCH_ID1, {center.x + distance * c, center.y + distance * s + dy});
        } else if (_multiTouchAction == SimulatedMultiTouchAction::Zoom) {
            const float shiftPixels = _multiTouchPositive ? SIMULATED_MULTI_TOUCH_ZOOM_DISTANCE_PIXELS
                                                          : -SIMULATED_MULTI_TOUCH_ZOOM_DISTANCE_PIXELS;
            AddTouch(SIMULATED_MULTI_TOUCH_ID0, {center.x - distance - shiftPixels, center.y});
            AddTouch(SIMULATED_MULTI_TOUCH_ID1, {center.x + distance + shiftPixels, center.y});
        }
        _multiTouchState = SimulatedMultiTouchState::EndPosition;
        break;
    }
    case SimulatedMultiTouchState::EndPosition:
        _multiTouchState = SimulatedMultiTouchState::Ready;
        queued.clear();
        break;
    }
}

} // namespace Utils::InputGestures
