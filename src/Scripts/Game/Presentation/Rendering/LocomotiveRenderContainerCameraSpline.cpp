/*
 * Turns the device's attitude into two spline positions and places the camera from them. Awake
 * finds the container on the same object, OnEnable and OnDisable tell it when the gyroscope is in
 * use, and Update checks the references before it moves anything. UpdateGyro writes the two
 * relative positions and UpdateCameraPosition reads them, so without the gyroscope the values set
 * from outside place the camera. The mapping carries its last heading, vertical offset and eased
 * values from frame to frame.
 */
#include "Scripts/Game/Presentation/Rendering/LocomotiveRenderContainerCameraSpline.h"

#include <exception>

#include "Engine/Application.h"
#include "Engine/Input/Input.h"
#include "Engine/Logger.h"
#include "Engine/Math/Mathf.h"
#include "Engine/SceneObject.h"
#include "Engine/SystemInfo.h"
#include "Engine/Time.h"

namespace Game::Presentation::Rendering {

namespace {

void Error(const std::string& message) { Engine::Debug::DefaultLogger().Log(Engine::LogType::Error, message); }

} // namespace

using Engine::Mathf;

void LocomotiveRenderContainerCameraSpline::Awake() {
    _locomotiveRenderContainer =
        Engine::Ref<LocomotiveRenderContainer>(SceneObject()->GetComponent<LocomotiveRenderContainer>());
}

// The gyroscope is switched on whatever UseGyro says; that flag decides whether Update applies it.
// If StartUsingGyro throws, the flag is cleared and the camera still follows its relative
// positions.
void LocomotiveRenderContainerCameraSpline::OnEnable() {
    LocomotiveRenderContainer* container = _locomotiveRenderContainer.Get();
    if (container == nullptr) {
        Error("LocomotiveRenderContainer not found!");
        SetEnabledFlag(false);
        return;
    }
    if (Engine::SystemInfo::SupportsGyroscope()) {
        Engine::Input::SetGyroEnabled(true);
        try {
            container->StartUsingGyro();
        } catch (const std::exception& failure) {
            Error(std::string("Failed to initialize gyroscope: ") + failure.what());
            UseGyro = false;
        }
        return;
    }
    if (UseGyro) Engine::Debug::DefaultLogger().Log(Engine::LogType::Warning, "Gyroscope not supported on this device.");
    UseGyro = false;
}

void LocomotiveRenderContainerCameraSpline::OnDisable() {
    // The same support test as in OnEnable: without a gyroscope StartUsingGyro was not called, so
    // there is no use to give back.
    if (!Engine::SystemInfo::SupportsGyroscope()) return;
    if (LocomotiveRenderContainer* container = _locomotiveRenderContainer.Get()) container->StopUsingGyro();
}

void LocomotiveRenderContainerCameraSpline::Update() {
    if (!ValidateComponents()) return;
    // Runs before the camera is placed, so the new relative positions take effect in the same
    // frame.
    if (UseGyro && Engine::Application::IsPlaying()) UpdateGyro();
    UpdateCameraPosition();
}

// The container is checked before its Camera and CameraLookAtPoint, which are read through it.
bool LocomotiveRenderContainerCameraSpline::ValidateComponents() {
    const LocomotiveRenderContainer* container = _locomotiveRenderContainer.Get();
    if (container == nullptr) {
        Error("Missing LocomotiveRenderContainer component!");
        return false;
    }
    if (!SplineHorizontal) {
        Error("Horizontal spline not assigned!");
        return false;
    }
    if (!SplineVertical) {
        Error("Vertical spline not assigned!");
        return false;
    }
    if (!container->Camera) {
        Error("Camera reference not set in LocomotiveRenderContainer!");
        return false;
    }
    if (!container->CameraLookAtPoint) {
        Error("CameraLookAtPoint not set in LocomotiveRenderContainer!");
        return false;
    }
    return true;
}

void LocomotiveRenderContainerCameraSpline::UpdateGyro() {
    if (!Engine::SystemInfo::SupportsGyroscope() || !Engine::Input::GyroEnabled()) return;
    const Engine::Quaternion q = GyroQuaternionToUnity(Engine::Input::GyroAttitude());
    const Engine::Vector3 f = q * Engine::Vector3(0.0F, 0.0F, 1.0F);
    // Maps f.z from -1..1 to 0..1; f.z = 0 gives 0.5.
    float a = (f.z + 1.0F) / 2.0F;
    if (InvertedCamera) a = 1.0F - a;
    // The first sample becomes the middle: with sensitivity 2 and a = 0.5 the offset is -0.5, so v
    // starts at 0.5 however the device is held.
    if (!_yOffsetSet) {
        _lastOffsetY = 0.5F - GyroSensitivityVertical * a;
        _yOffsetSet = true;
    }
    const float v = GyroSensitivityVertical * a + _lastOffsetY;
    // The overshoot is taken out of the offset, so tilting back responds at once. Continuing the
    // example, a = 0.9 gives v = 1.3 and moves the offset to -0.8; a = 0.8 then gives 0.8.
    if (v < 0.0F) _lastOffsetY -= v;
    if (v > 1.0F) _lastOffsetY -= v - 1.0F;
    _verticalTarget = Mathf::Clamp01(v);
    const float h = Engine::Vector3::SignedAngle(Engine::Vector3(f.x, 0.0F, f.y), Engine::Vector3(0.0F, 0.0F, 1.0F),
                                                 Engine::Vector3(0.0F, 1.0F, 0.0F));
    // The first heading is its own reference, so the first frame adds no turn.
    if (!_xLastAngleSet) {
        _xLastAngle = h;
        _xLastAngleSet = true;
    }
    // The sine weights the turn by tilt: full at a = 0.5, fading to zero at a = 0 or 1, where f
    // has almost no horizontal part and its heading is unstable.
    float d = Mathf::Sin(a * 180.0F * Mathf::Deg2Rad) * (h - _xLastAngle);
    if (d < -180.0F) {
        d += 360.0F;
    } else if (d > 180.0F) {
        d -= 360.0F;
    }
    d /= 180.0F;
    if (InvertedCamera) d = -d;
    _xDesiredValue = Mathf::Clamp01(_xDesiredValue + GyroSensitivityHorizontal * d);
    _xLastAngle = h;
    // Clamped so that a long frame lands on the target instead of passing it: at speed 2, 0.02 s
    // covers 0.04 of the gap and 0.5 s or more covers all of it.
    const float k = Mathf::Clamp01(Engine::Time::DeltaTime() * MoveSpeedPerSecond);
    _xCurrentValue += (_xDesiredValue - _xCurrentValue) * k;
    _yCurrentValue += (_verticalTarget - _yCurrentValue) * k;
    RelativePositionHorizontal =
        HorizontalClampValues.x + (HorizontalClampValues.y - HorizontalClampValues.x) * Mathf::Clamp01(_xCurrentValue);
    RelativePositionVertical =
        VerticalClampValues.x + (VerticalClampValues.y - VerticalClampValues.x) * Mathf::Clamp01(_yCurrentValue);
}

void LocomotiveRenderContainerCameraSpline::UpdateCameraPosition() {
    // The fields are public, and the clamp ranges may reach outside 0..1, so both are limited here
    // again.
    RelativePositionHorizontal = Mathf::Clamp01(RelativePositionHorizontal);
    RelativePositionVertical = Mathf::Clamp01(RelativePositionVertical);
    LocomotiveRenderContainer* container = _locomotiveRenderContainer.Get();
    Engine::SplineContainer* horizontal = SplineHorizontal.Get();
    Engine::SplineContainer* vertical = SplineVertical.Get();
    if (container == nullptr || horizontal == nullptr || vertical == nullptr) throw System::NullReferenceException();
    Engine::Camera* camera = container->Camera.Get();
    const Engine::Transform* lookAt = container->CameraLookAtPoint.Get();
    if (camera == nullptr || lookAt == nullptr) throw System::NullReferenceException();
    const Engine::Vector3 p = horizontal->EvaluatePosition(RelativePositionHorizontal);
    Engine::Transform* verticalObject = vertical->Transform();
    // The turn precedes the move because TransformDirection applies the offset along the object's
    // new axes.
    verticalObject->LookAt(lookAt->Position());
    verticalObject->SetPosition(p + verticalObject->TransformDirection(VerticalSplineOffset));
    // Evaluated after the vertical spline has moved, since the camera rides on it; the camera's
    // own LookAt comes last because it depends on this position.
    camera->Transform()->SetPosition(vertical->EvaluatePosition(RelativePositionVertical));
    camera->Transform()->LookAt(lookAt->Position());
}

} // namespace Game::Presentation::Rendering
