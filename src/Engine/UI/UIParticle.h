#pragma once
// Draws the particle system on its object as part of the UI canvas instead of in the world.
// Recorded only: its presence is what tells the particle system to render on the canvas.
#include <string>

#include "Engine/Component.h"

namespace Engine {

class UIParticle final : public Cloneable<UIParticle, Behaviour> {
public:
    std::string TypeName() const override { return "UIParticle"; }
};

} // namespace Engine
