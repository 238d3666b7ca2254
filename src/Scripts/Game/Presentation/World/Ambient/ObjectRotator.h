#pragma once
// Spins its object about its own axes at rotationSpeed degrees per second on each axis that is set.
#include <string>

#include "Engine/Component.h"
#include "Engine/Math/Vector3.h"

namespace Game::Presentation::World {

class ObjectRotator final : public Engine::Cloneable<ObjectRotator> {
public:
    float rotationSpeed = 50.0F;
    bool rotateX = false;
    bool rotateY = true;
    bool rotateZ = false;
    // The world Euler angles seen when the component started.
    Engine::Vector3 initialRotation;

    void ResetRotation();

    std::string TypeName() const override { return "ObjectRotator"; }

protected:
    void Start() override;
    void Update() override;
};

} // namespace Game::Presentation::World
