#pragma once
// Scales and moves its object by the local fill: with values, between the empty and the full pose;
// with curves, by the curves' values at the fill; with both, the curves add to the blended values.
#include <string>
#include "Engine/AnimationCurve.h"
#include "Engine/Math/Vector3.h"
#include "Scripts/Game/Presentation/Train/Cargo/Cargo.h"

namespace Game::Presentation::Train::Cargo {

class ScaleCargo : public Engine::Cloneable<ScaleCargo, Cargo> {
public:
    bool UseValues = false;
    Engine::Vector3 EmptyScale = Engine::Vector3(1.0f, 1.0f, 1.0f);
    Engine::Vector3 FullScale = Engine::Vector3(1.0f, 1.0f, 1.0f);
    Engine::Vector3 EmptyPosition;
    Engine::Vector3 FullPosition;
    bool UseCurves = false;
    Engine::AnimationCurve ScaleX, ScaleY, ScaleZ;
    Engine::AnimationCurve PositionX, PositionY, PositionZ;

    void SetRelative(float relative) override;

    std::string TypeName() const override { return "ScaleCargo"; }
};

} // namespace Game::Presentation::Train::Cargo
