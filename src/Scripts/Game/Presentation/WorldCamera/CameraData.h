#pragma once
// The world camera's state, shared by reference between the world camera and its controllers.
// The camera looks at PanPosition from ZoomDistance away, turned by RotationAngle (yaw about the
// world up axis) and TiltAngle (pitch below the horizon), both in degrees.
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector3.h"

namespace Game::Presentation::Camera {

class CameraData {
public:
    Engine::Vector3 PanPosition;
    // World units per second: the glide after a drag and the push back from the soft boundary.
    Engine::Vector3 PanPositionSpeed;
    // Height of the terrain below the camera; the camera is raised by it.
    float ColliderOffset = 0.0F;
    float ZoomDistance = 0.0F;
    float ZoomDistanceTarget = 0.0F;
    float RotationAngle = 0.0F;
    float TiltAngle = 0.0F;

    Engine::Vector3 LastCameraPosition() const noexcept { return _lastCameraPosition; }
    void SetLastCameraPosition(const Engine::Vector3& value) noexcept { _lastCameraPosition = value; }
    Engine::Quaternion LastRotation() const noexcept { return _lastRotation; }
    void SetLastRotation(const Engine::Quaternion& value) noexcept { _lastRotation = value; }

    // (sin R cos T, -sin T, cos R cos T).
    Engine::Vector3 GetForward() const;
    // PanPosition - ZoomDistance x forward.
    Engine::Vector3 GetCameraPosition() const;
    // Euler angles (T, R, 0).
    Engine::Quaternion GetRotation() const;

    void SetPanPosition(const Engine::Vector3& panPosition) noexcept { PanPosition = panPosition; }
    Engine::Vector3 GetPanPosition() const noexcept { return PanPosition; }
    // One step of the zoom easing, not stored.
    float GetZoomDistanceLerped() const noexcept { return ZoomDistance + (ZoomDistanceTarget - ZoomDistance) * 0.05F; }
    // Derives the state from a camera pose: the pan point is the ground point in view.
    void UpdateFrom(const Engine::Vector3& position, const Engine::Vector3& forward, const Engine::Vector3& eulerAngles);
    // The zoom target becomes the distance and the pan speed zero.
    void StopMoving() noexcept;
    // The last camera position and rotation become those of the state now.
    void LateUpdateModel();

private:
    Engine::Vector3 _lastCameraPosition;
    Engine::Quaternion _lastRotation = Engine::Quaternion::identity;
};

} // namespace Game::Presentation::Camera
