#pragma once
// The kit's two-colour gradients over a UI graphic's vertices (the utility kit's gradient
// effects with the kit's defaults: from opaque black to opaque white). Each vertex's place between
// the smallest and largest coordinate picks the gradient colour, which multiplies the vertex's
// own colour channel by channel.
#include <string>

#include "Engine/Math/Color.h"
#include "Quarrowe.Common.Utils/GradientEffects.h"

namespace Quarrowe::Common::UxLibrary {

class UXLibHorizontalGradient : public Engine::Cloneable<UXLibHorizontalGradient, Utils::HorizontalGradient> {
public:
    UXLibHorizontalGradient() { SetColors(Engine::Color(0, 0, 0, 1), Engine::Color(1, 1, 1, 1)); }
    UXLibHorizontalGradient(const UXLibHorizontalGradient&) = default;

    std::string TypeName() const override { return "UXLibHorizontalGradient"; }
};

class UXLibVerticalGradient : public Engine::Cloneable<UXLibVerticalGradient, Utils::VerticalGradient> {
public:
    UXLibVerticalGradient() { SetColors(Engine::Color(0, 0, 0, 1), Engine::Color(1, 1, 1, 1)); }
    UXLibVerticalGradient(const UXLibVerticalGradient&) = default;

    // Each keeps the other colour; the graphic is marked for rebuilding, as by SetColors.
    void SetTopColor(const Engine::Color& color) { SetColors(color, BottomColor()); }
    void SetBottomColor(const Engine::Color& color) { SetColors(TopColor(), color); }

    std::string TypeName() const override { return "UXLibVerticalGradient"; }
};

} // namespace Quarrowe::Common::UxLibrary
