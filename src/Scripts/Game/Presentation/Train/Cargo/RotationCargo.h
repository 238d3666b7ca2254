#pragma once
// Turns and moves its object by the local fill (a tarpaulin that opens): with values, between the
// empty and the full pose; with curves, by the curves' values at the fill; with both, the curves
// add to the blended values.
#include <string>
#include "Engine/AnimationCurve.h"
#include "Engine/Math/Vector3.h"
#include "Scripts/Game/Presentation/Train/Cargo/Cargo.h"

namespace Game::Presentation::Train::Cargo {

class RotationCargo : public Engine::Cloneable<RotationCargo, Cargo> {
public:
    bool UseValues = false;
    // Local angles in degrees.
    Engine::Vector3 EmptyRotation;
    Engine::Vector3 FullRotation;
    Engine::Vector3 EmptyPosition;
    Engine::Vector3 FullPosition;
    bool UseCurves = false;
    Engine::AnimationCurve RotationX, RotationY, RotationZ;
    Engine::AnimationCurve PositionX, PositionY, PositionZ;

    void SetRelative(float relative) override;

    std::string TypeName() const override { return "RotationCargo"; }
};

} // namespace Game::Presentation::Train::Cargo
