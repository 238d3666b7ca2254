/*
 * Lets the view glide to a halt by applying the shared pan speed, then reducing it.
 */
#include "Scripts/Game/Presentation/WorldCamera/Controller/CameraControllerPositionDecay.h"

#include "Engine/Math/Mathf.h"
#include "Engine/Time.h"
#include "Scripts/Game/Presentation/WorldCamera/CameraData.h"

namespace Game::Presentation::Camera {

void CameraControllerPositionDecay::LateUpdateInternal() {
    Engine::Vector3& speed = _cameraData.PanPositionSpeed;
    // Compares squares, so the limit is a speed of about 0.32.
    if (speed.SqrMagnitude() < MIN_PAN_DECAY_SPEED) return;
    const float deltaTime = Engine::Time::DeltaTime();
    _cameraData.PanPosition += speed * deltaTime;
    // 0.02 s leaves 90 %; the upper clamp keeps a long frame from reversing the direction.
    speed *= 1.0F - Engine::Mathf::Clamp(PAN_SLOWDOWN * deltaTime, 0.01F, 0.99F);
    if (speed.SqrMagnitude() < MIN_PAN_DECAY_SPEED) speed = Engine::Vector3::zero;
}

} // namespace Game::Presentation::Camera
