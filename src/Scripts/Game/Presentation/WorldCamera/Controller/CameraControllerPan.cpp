/*
 * Turns drag samples into a wanted camera position and a ground speed, which the per-frame step
 * then applies to the shared camera data. While a drag runs the pan point is set directly;
 * afterwards the stored speed is passed on through PanPositionSpeed. The samples are measured from
 * LastCameraPosition, so that has to be refreshed between frames.
 */
#include "Scripts/Game/Presentation/WorldCamera/Controller/CameraControllerPan.h"

#include "Engine/Time.h"
#include "Scripts/Game/Presentation/WorldCamera/CameraData.h"

namespace Game::Presentation::Camera {

using Managers::Gestures::InputGesturePhase;

void CameraControllerPan::Activate() {
    Active = true;
    _recognizedAndRecognizing = false;
    // Drops a speed left from an earlier drag, which the next step would otherwise release as a
    // glide.
    _currentSpeed = Engine::Vector3::zero;
    _beginPosition = _currentCameraPosition = _cameraData.LastCameraPosition();
}

void CameraControllerPan::SetPosition(const Engine::Vector3& pos) {
    _beginPosition = _currentCameraPosition = pos;
    _cameraData.PanPosition = pos;
    _recognizedAndRecognizing = false;
}

bool CameraControllerPan::OnDrag(InputGesturePhase phase, ::Utils::InputGestures::Gestures::PanGesture& gesture) {
    if (phase == InputGesturePhase::Began) {
        // The first sample goes on to the calculation below and so already moves the view.
        _recognizedAndRecognizing = true;
        _beginPosition = _currentCameraPosition = _cameraData.LastCameraPosition();
    } else if (phase != InputGesturePhase::Update || !_recognizedAndRecognizing) {
        // Another phase, or an update with no beginning, ends the drag. _currentSpeed is kept for
        // LateUpdateInternal to pass on.
        _recognizedAndRecognizing = false;
        return false;
    }
    Engine::Vector3 previous = Engine::Vector3::zero;
    const bool hasPrevious = GetPlaneIntersectionPoint(gesture.DragPreviousPositionPixels(), previous);
    const Engine::Vector3 current = ScreenToWorldPoint(gesture.DragCurrentPositionPixels());
    if (!hasPrevious) previous = Engine::Vector3::zero;
    const Engine::Vector3 last = _cameraData.LastCameraPosition();
    // The camera goes against the finger: with last.x 10 and the ground point going from x 3 to 5,
    // the new x is 8.
    _currentCameraPosition = Engine::Vector3(last.x - (current.x - previous.x), last.y, last.z - (current.z - previous.z));
    // A sample in a frame of no duration has no speed: it keeps none.
    const float deltaTime = Engine::Time::DeltaTime();
    const Engine::Vector3 speedFrom = hasPrevious ? previous : current;
    _currentSpeed = deltaTime > 0.0F ? (speedFrom - current) / deltaTime : Engine::Vector3::zero;
    return false;
}

void CameraControllerPan::LateUpdateInternal() {
    if (_recognizedAndRecognizing) {
        const Engine::Vector3 last = _cameraData.LastCameraPosition();
        Engine::Vector3& pan = _cameraData.PanPosition;
        // Keeps the horizontal gap between camera and pan point: last.x 10, pan.x 4 and a wanted
        // camera x of 8 give 2. Once LastCameraPosition has caught up, a frame with no new sample
        // changes nothing.
        pan.x = _currentCameraPosition.x - (last.x - pan.x);
        pan.z = _currentCameraPosition.z - (last.z - pan.z);
        pan.y = 0.0F;
        _cameraData.PanPositionSpeed = Engine::Vector3::zero;
    } else if (_currentSpeed != Engine::Vector3::zero) {
        _cameraData.PanPositionSpeed = Engine::Vector3(_currentSpeed.x, 0.0F, _currentSpeed.z);
        // Cleared after one use, or each later frame would set the glide back to full speed.
        _currentSpeed = Engine::Vector3::zero;
    }
}

} // namespace Game::Presentation::Camera
