/*
 * Gathers two-finger input in OnTwoFingers and applies it to the camera data once per frame in
 * LateUpdateInternal. Rotation and tilt are written directly, while zoom changes just the target
 * distance. Without a gesture in the frame, a requested yaw is approached step by step instead.
 * The recognised flag joins the two halves: input sets it and the frame step clears it.
 */
#include "Scripts/Game/Presentation/WorldCamera/Controller/CameraControllerTwoFingers.h"

#include <cmath>

#include "Engine/Math/Mathf.h"
#include "Engine/Screen.h"
#include "Scripts/Game/Presentation/WorldCamera/CameraData.h"

namespace Game::Presentation::Camera {

using Managers::Gestures::InputGesturePhase;

float CameraControllerTwoFingers::Parameters::InverseScreenAspectRatio() {
    return static_cast<float>(Engine::Screen::Height()) / static_cast<float>(Engine::Screen::Width());
}

// Below MaxZoom only when the screen is more than twice as wide as high: 2000 x 900 gives 0.9 x
// MaxZoom.
float CameraControllerTwoFingers::Parameters::MaxHardCameraYAspectMatched() const {
    return MaxZoom * 2.0F * static_cast<float>(Engine::Screen::Height()) / static_cast<float>(Engine::Screen::Width());
}

// CameraControllerPositionConstraintSolver uses this to shrink the pan area. With a zoom range of
// 20..60, a distance of 30 gives 0.25; distances outside the range give 0 or 1.
float CameraControllerTwoFingers::Parameters::CalculateCoefficientFromHardY(float y) const {
    return Engine::Mathf::Clamp01((y - MinZoom) / (MaxZoom - MinZoom));
}

CameraControllerTwoFingers::CameraControllerTwoFingers(ICamera& camera, CameraData& cameraData,
                                                       const Engine::Plane& referencePlane, Parameters& parameters)
    : CameraController(camera, referencePlane), _parameters(parameters), _cameraData(cameraData) {
    const float matched = _parameters.MaxHardCameraYAspectMatched();
    if (_parameters.MinZoom > matched) _parameters.MinZoom = matched;
    // The yaw to return to is read here, so the camera data should hold its starting angle before
    // construction.
    _defaultYRotation = _cameraData.RotationAngle;
}

void CameraControllerTwoFingers::SetZoomDistanceTarget(float zoomDistance) {
    if (_parameters.EnableZoom) _cameraData.ZoomDistanceTarget = zoomDistance;
}

// Starts a turn that LateUpdateInternal carries out. After a gesture the default is the yaw that
// gesture left.
void CameraControllerTwoFingers::ResetTargetRotationY() noexcept {
    if (_defaultYRotation.has_value()) _targetYRotation = _defaultYRotation;
}

float CameraControllerTwoFingers::LerpAngle(float a, float b, float t) {
    // Takes the shorter way round: from 350 to 10 the difference is 20, from 10 to 350 it is -20.
    // The result is not wrapped, so halfway from 350 to 10 is 360.
    float delta = Engine::Mathf::Repeat(b - a, 360.0F);
    if (delta > 180.0F) delta -= 360.0F;
    return a + delta * t;
}

bool CameraControllerTwoFingers::OnTwoFingers(InputGesturePhase phase,
                                              ::Utils::InputGestures::Gestures::TwoFingersGesture& gesture) {
    switch (phase) {
    case InputGesturePhase::Began:
        _recognizedAndRecognizing = true;
        if (_parameters.EnableRotation) {
            _dragDelta = Engine::Vector2::zero;
            _currentXRotation = _cameraData.TiltAngle;
            const float angle = gesture.AngleBetweenPositions();
            // Current and last angle start out equal, so the first step sees no turn, however the
            // fingers lie.
            _currentYRotation = angle;
            _lastYRotation = angle;
            _horizontalAngleLerp = angle;
            _verticalAngleLerp = _currentXRotation;
        }
        break;
    case InputGesturePhase::Update:
        if (_parameters.EnableRotation) {
            _dragDelta = gesture.DragDeltaPixels();
            _currentYRotation = gesture.AngleBetweenPositions();
        }
        // A factor of 1.1 brings the target 10 units nearer. The sum may leave the zoom range
        // until LateUpdateInternal clamps it.
        if (_parameters.EnableZoom) _cameraData.ZoomDistanceTarget += (gesture.ZoomDeltaFactor() - 1.0F) * -100.0F;
        _recognizedAndRecognizing = true;
        break;
    // Nothing to undo: the flag is already cleared by every frame step.
    case InputGesturePhase::Ended:
        break;
    }
    return false;
}

void CameraControllerTwoFingers::LateUpdateInternal() {
    if (_recognizedAndRecognizing) {
        _currentXRotation -= _dragDelta.y * _parameters.SensitivityVertical;
        // The finger angle can jump at the half turn: last 179 and current -179 give 358, which is
        // corrected to -2.
        float delta = _lastYRotation - _currentYRotation;
        if (delta > 180.0F) {
            delta -= 360.0F;
        } else if (delta < -180.0F) {
            delta += 360.0F;
        }
        _lastYRotation = _currentYRotation;
        const float yawGoal = _cameraData.RotationAngle + delta * _parameters.SensitivityHorizontal;
        _horizontalAngleLerp = LerpAngle(_horizontalAngleLerp, yawGoal, 0.999F);
        // Closes 90 % of the gap per frame: a tilt of 50 heading for 60 becomes 59.
        _verticalAngleLerp = LerpAngle(_verticalAngleLerp, _currentXRotation, 0.9F);
        _cameraData.RotationAngle = _horizontalAngleLerp;
        _cameraData.TiltAngle = _verticalAngleLerp;
        // A gesture cancels a pending turn, which would otherwise pull the yaw back once the
        // fingers lift.
        _targetYRotation.reset();
        _defaultYRotation = _cameraData.RotationAngle;
    } else if (_targetYRotation.has_value()) {
        // 5 % of the remaining angle per frame, whatever the frame time; the target stays set
        // until a gesture clears it.
        _cameraData.RotationAngle = LerpAngle(_cameraData.RotationAngle, *_targetYRotation, 0.05F);
    }
    if (_parameters.EnableZoom) {
        // Also catches values from SetZoomDistanceTarget, which stores them unclamped.
        _cameraData.ZoomDistanceTarget =
            Engine::Mathf::Clamp(_cameraData.ZoomDistanceTarget, _parameters.MinZoom, _parameters.MaxZoom);
    }
    // Each gesture event counts for one step, so a frame without a new one does not apply the last
    // drag delta again.
    _recognizedAndRecognizing = false;
}

} // namespace Game::Presentation::Camera
