#pragma once
// The vertical-track marker of the spline-and-track prototype: no fields and no behaviour. The
// client has no authoring mode, so running also outside play changes nothing here.
#include <string>

#include "Engine/Component.h"

namespace Game::Presentation::Sandbox {

class SandboxTracksVertical final : public Engine::Cloneable<SandboxTracksVertical> {
public:
    std::string TypeName() const override { return "SandboxTracksVertical"; }
};

} // namespace Game::Presentation::Sandbox
