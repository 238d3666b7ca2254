/*
 * Converts travelled distance or an angle into a scaled turn of the wheel's node, with both routes
 * ending in TurnBy.
 */
#include "Scripts/Game/Presentation/Train/Kinematics/KinematicWheel.h"

#include <cmath>

#include "Engine/Math/Vector3.h"

namespace Game::Presentation::Train::Kinematics {

void KinematicWheel::RotateByDistanceMoved(float distance) {
    TurnBy(RotationFactor * (distance / Radius) * RadiansToDegrees);
}

void KinematicWheel::Rotate(float angleDegrees) { TurnBy(RotationFactor * angleDegrees); }

void KinematicWheel::TurnBy(float angleDegrees) {
    // A zero distance over a zero Radius gives NaN, which would otherwise end up in the node's
    // rotation.
    if (std::isnan(angleDegrees)) angleDegrees = 0.0f;
    Engine::Transform* transform = _transform.Get();
    if (transform == nullptr) return;
    transform->Rotate(Engine::Vector3(angleDegrees, 0.0f, 0.0f));
}

} // namespace Game::Presentation::Train::Kinematics
