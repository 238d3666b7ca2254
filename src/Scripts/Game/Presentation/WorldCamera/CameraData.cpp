/*
 * Converts between the orbit form of the view (pan point, distance, yaw, tilt) and a camera pose;
 * GetCameraPosition builds on GetForward, and UpdateFrom goes the other way.
 */
#include "Scripts/Game/Presentation/WorldCamera/CameraData.h"

#include <cmath>

#include "Engine/Math/Mathf.h"

namespace Game::Presentation::Camera {

namespace {
constexpr float DegreesToRadians = 0.017453292F;
}

Engine::Vector3 CameraData::GetForward() const {
    const float r = RotationAngle * DegreesToRadians;
    const float t = TiltAngle * DegreesToRadians;
    return {Engine::Mathf::Sin(r) * Engine::Mathf::Cos(t), -Engine::Mathf::Sin(t),
            Engine::Mathf::Cos(r) * Engine::Mathf::Cos(t)};
}

Engine::Vector3 CameraData::GetCameraPosition() const { return PanPosition - GetForward() * ZoomDistance; }

Engine::Quaternion CameraData::GetRotation() const { return Engine::Quaternion::Euler(TiltAngle, RotationAngle, 0.0F); }

void CameraData::UpdateFrom(const Engine::Vector3& position, const Engine::Vector3& forward,
                            const Engine::Vector3& eulerAngles) {
    // Steps along the view to reach y = 0, so forward must point down: from height 10 with
    // forward.y = -0.5, k is 20.
    const float k = std::fabs(position.y / forward.y);
    PanPosition = position + forward * k;
    PanPositionSpeed = Engine::Vector3::zero;
    // Yaw is kept in -180..180: 350 becomes -10.
    RotationAngle = eulerAngles.y > 180.0F ? eulerAngles.y - 360.0F : eulerAngles.y;
    TiltAngle = eulerAngles.x;
    ZoomDistance = (forward * k).Magnitude();
    ZoomDistanceTarget = ZoomDistance;
}

void CameraData::StopMoving() noexcept {
    ZoomDistanceTarget = ZoomDistance;
    PanPositionSpeed = Engine::Vector3::zero;
}

// CameraControllerPan measures drags from this stored position, so it has to follow the frame's
// changes to the state.
void CameraData::LateUpdateModel() {
    _lastCameraPosition = GetCameraPosition();
    _lastRotation = GetRotation();
}

} // namespace Game::Presentation::Camera
