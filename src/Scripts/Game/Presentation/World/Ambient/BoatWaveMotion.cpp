/*
 * Start stores the object's world pose, and each Update sets a pose worked out from that stored
 * pose and the game time alone. Nothing adds up from frame to frame, so the motion cannot drift,
 * but a move made by other code is overwritten at the next Update.
 */
#include "Scripts/Game/Presentation/World/Ambient/BoatWaveMotion.h"

#include "Engine/Math/Mathf.h"
#include "Engine/Time.h"
#include "Engine/Transform.h"

namespace Game::Presentation::World {

using Engine::Mathf;

void BoatWaveMotion::Start() {
    initialPosition = Transform()->Position();
    initialRotation = Transform()->EulerAngles();
}

void BoatWaveMotion::Update() { Apply(Engine::Time::GameTime()); }

void BoatWaveMotion::Apply(float t) {
    const float rs = rotationSpeed;
    const float ms = movementSpeed;
    // At t = 0 the sines give 0 and the cosine 1, so with the defaults the object is already
    // turned 3 degrees about y. The z wave runs at three quarters of the rate, so the axes do not
    // swing in step.
    const Engine::Vector3 angles(initialRotation.x + rotationAmplitudeX * Mathf::Sin(t * rs),
                                 initialRotation.y + rotationAmplitudeY * Mathf::Cos(t * rs),
                                 initialRotation.z + rotationAmplitudeZ * Mathf::Sin(0.75F * t * rs));
    const Engine::Vector3 position(initialPosition.x + movementAmplitudeX * Mathf::Cos(0.5F * t * ms),
                                   initialPosition.y + movementAmplitudeY * Mathf::Sin(t * ms),
                                   initialPosition.z + movementAmplitudeZ * Mathf::Sin(0.7F * t * ms));
    Transform()->SetEulerAngles(angles);
    Transform()->SetPosition(position);
}

} // namespace Game::Presentation::World
