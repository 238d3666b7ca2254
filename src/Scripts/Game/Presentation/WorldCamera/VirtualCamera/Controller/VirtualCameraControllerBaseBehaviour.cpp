/*
 * Turns raw touches into per-frame movement for the derived controller. The recorded touch count
 * decides the path: while it matches the input manager's count, positions and pinch are measured;
 * otherwise a new start may be recorded or the count drops to 0. The controller is called
 * whichever path ran, and only afterwards do the current positions become the last ones.
 */
#include "Scripts/Game/Presentation/WorldCamera/VirtualCamera/Controller/VirtualCameraControllerBaseBehaviour.h"

#include "Engine/Input/Input.h"
#include "Engine/Screen.h"
#include "Scripts/Game/Presentation/Managers/InputManager.h"

namespace Game::Presentation::Camera {

namespace {

Engine::Vector3 TouchPosition(int index) {
    const Engine::Vector2 position = Managers::InputManager::GetTouch(index, true).position;
    return {position.x, position.y, 0.0F};
}

} // namespace

// On a screen 960 wide, 10 pixels become 20, so a swipe across the same share of the width counts
// the same on any screen.
float VirtualCameraControllerBase::NormalizeToScreenSize(float value) {
    return value / static_cast<float>(Engine::Screen::Width()) * 1920.0F;
}

Engine::Vector3 VirtualCameraControllerBase::NormalizeToScreenSize(const Engine::Vector3& value) {
    // Height is scaled by the width as well, which keeps the direction of a diagonal drag.
    return {NormalizeToScreenSize(value.x), NormalizeToScreenSize(value.y), NormalizeToScreenSize(value.z)};
}

void VirtualCameraControllerBase::Update() { UpdateControls(); }

void VirtualCameraControllerBase::UpdateControls() {
    const int deviceTouches = Engine::Input::TouchCount();
    _touchesDistanceDiff = 0.0F;
    if (_touchCount == Managers::InputManager::TouchCount()) {
        if (deviceTouches == 2) {
            _touch1Data.ActualTouchPosition = TouchPosition(0);
            _touch2Data.ActualTouchPosition = TouchPosition(1);
            _touch1Data.DiffTouchPosition = _touch1Data.LastTouchPosition - _touch1Data.ActualTouchPosition;
            _touch2Data.DiffTouchPosition = _touch2Data.LastTouchPosition - _touch2Data.ActualTouchPosition;
        } else if (deviceTouches == 1) {
            _touch1Data.ActualTouchPosition = TouchPosition(0);
            _touch1Data.DiffTouchPosition = _touch1Data.LastTouchPosition - _touch1Data.ActualTouchPosition;
        }
        if (_touchCount == 2) {
            const float last = (_touch1Data.LastTouchPosition - _touch2Data.LastTouchPosition).Magnitude();
            const float actual = (_touch1Data.ActualTouchPosition - _touch2Data.ActualTouchPosition).Magnitude();
            // A percentage of the screen width: fingers closing from 400 to 300 pixels on a screen
            // 1000 wide give 10, spreading gives a negative value.
            _touchesDistanceDiff = (last - actual) / static_cast<float>(Engine::Screen::Width()) * 100.0F;
        }
    } else if (Managers::InputManager::IsPointerOverUi()) {
        _touchCount = 0;
    } else if (deviceTouches == 2) {
        // Equal positions make the next difference start at this touch, not at the previous
        // gesture.
        _touch1Data.LastTouchPosition = _touch1Data.ActualTouchPosition = TouchPosition(0);
        _touch2Data.LastTouchPosition = _touch2Data.ActualTouchPosition = TouchPosition(1);
        _touchCount = 2;
    } else if (deviceTouches == 1) {
        _touch1Data.LastTouchPosition = _touch1Data.ActualTouchPosition = TouchPosition(0);
        _touchCount = 1;
    } else if (deviceTouches <= 2) {
        _touchCount = 0;
    }
    // A count of 0 is passed on too, which lets controllers glide out after release.
    UpdateControllerOnTouch(_touch1Data, _touch2Data, _touchCount, _touchesDistanceDiff);
    _touch1Data.LastTouchPosition = _touch1Data.ActualTouchPosition;
    _touch2Data.LastTouchPosition = _touch2Data.ActualTouchPosition;
}

} // namespace Game::Presentation::Camera
