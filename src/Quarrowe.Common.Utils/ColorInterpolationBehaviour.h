#pragma once
// Moves a graphic's colour from ColorFrom to ColorTo over TransitionTime seconds, interpolating hue,
// saturation and value as plain numbers (red to magenta passes through green and blue); the alpha
// is always 1. One transition at a time: a new start stops the old one.
#include <string>

#include "Engine/Component.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Ref.h"
#include "Engine/Routine.h"
#include "Engine/UI/Graphic.h"

namespace Quarrowe::Common::Utils {

class ColorInterpolationBehaviour : public Engine::Cloneable<ColorInterpolationBehaviour> {
public:
    Engine::Ref<Engine::Graphic> GraphicToColorize;
    Engine::Color ColorFrom{1.0F, 1.0F, 1.0F, 1.0F};
    Engine::Color ColorTo{1.0F, 1.0F, 1.0F, 1.0F};
    float TransitionTime = 0.25F;
    bool StartOnEnable = true;

    void StartTransition();
    bool IsTransitioning() const noexcept { return _routine.IsRunning(); }

    std::string TypeName() const override { return "ColorInterpolationBehaviour"; }

protected:
    void OnEnable() override;
    void RemapReferences(const Engine::ReferenceMap& map) override { map(GraphicToColorize); }

private:
    Engine::Routine Transition();

    Engine::Vector3 _colorFromHsv;
    Engine::Vector3 _colorToHsv;
    float _elapsedTime = 0.0F;
    Engine::RoutineHandle _routine;
};

} // namespace Quarrowe::Common::Utils
