/*
 * Start saves the angles before Update begins to turn the object. ResetRotation puts them back
 * without stopping the spin, which goes on from there.
 */
#include "Scripts/Game/Presentation/World/Ambient/ObjectRotator.h"

#include "Engine/Time.h"
#include "Engine/Transform.h"

namespace Game::Presentation::World {

void ObjectRotator::Start() { initialRotation = Transform()->EulerAngles(); }

void ObjectRotator::Update() {
    // Scaling by the frame time keeps the speed independent of the frame rate: 50 degrees per
    // second over 0.02 seconds is 1 degree.
    const float step = rotationSpeed * Engine::Time::DeltaTime();
    Transform()->Rotate(Engine::Vector3(rotateX ? step : 0.0F, rotateY ? step : 0.0F, rotateZ ? step : 0.0F));
}

void ObjectRotator::ResetRotation() { Transform()->SetEulerAngles(initialRotation); }

} // namespace Game::Presentation::World
