#pragma once
// Rocks and bobs its object around the world position and angles it had when it started, on sine
// and cosine waves of the game time.
#include <string>

#include "Engine/Component.h"
#include "Engine/Math/Vector3.h"

namespace Game::Presentation::World {

class BoatWaveMotion final : public Engine::Cloneable<BoatWaveMotion> {
public:
    float rotationSpeed = 1.0F;
    float rotationAmplitudeX = 5.0F;
    float rotationAmplitudeY = 3.0F;
    float rotationAmplitudeZ = 7.0F;
    float movementSpeed = 1.0F;
    float movementAmplitudeY = 0.5F;
    float movementAmplitudeX = 0.2F;
    float movementAmplitudeZ = 0.3F;
    Engine::Vector3 initialPosition;
    Engine::Vector3 initialRotation;

    // Places the object for game time t.
    void Apply(float t);

    std::string TypeName() const override { return "BoatWaveMotion"; }

protected:
    void Start() override;
    void Update() override;
};

} // namespace Game::Presentation::World
