#pragma once
// Starts a locomotive's wheels at one common random angle, so that the locomotives of a yard do
// not all show their rods in the same place.
#include <string>

#include "Engine/Component.h"
#include "Engine/Math/Vector2.h"

namespace Game::Presentation::Train::Kinematics {

class InitialWheelSlip : public Engine::Cloneable<InitialWheelSlip> {
public:
    // The share of a full turn, drawn between x and y.
    Engine::Vector2 Range = Engine::Vector2(0.3f, 0.7f);

    std::string TypeName() const override { return "InitialWheelSlip"; }

protected:
    void Awake() override;
};

} // namespace Game::Presentation::Train::Kinematics
