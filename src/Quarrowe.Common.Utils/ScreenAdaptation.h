#pragma once
// Components that fit the UI to the screen.
#include "Engine/Component.h"

namespace Quarrowe::Common::Utils {

// When created, matches the canvas scaler on its object to the height (1) on screens wider than
// the reference aspect, otherwise to the width (0). The screen is not watched afterwards.
// NullReferenceException (logged by the engine) without a canvas scaler.
class CanvasAspectMatcher : public Engine::Cloneable<CanvasAspectMatcher> {
public:
    CanvasAspectMatcher() = default;
    void UpdateCanvasScaler();
    std::string TypeName() const override { return "CanvasAspectMatcher"; }

protected:
    void Awake() override { UpdateCanvasScaler(); }
};

// Each time it is enabled, stretches its rect over the nearest canvas above it, then goes back to
// its parent and sibling place still covering the canvas. Nothing without a canvas above it or
// when its object is not a UI object.
class StretchToScreenBehaviour : public Engine::Cloneable<StretchToScreenBehaviour> {
public:
    StretchToScreenBehaviour() = default;
    std::string TypeName() const override { return "StretchToScreenBehaviour"; }

protected:
    void OnEnable() override;
};

} // namespace Quarrowe::Common::Utils
