#pragma once
// A track of the spline-and-track prototype: the index of the spline it belongs to. It holds data
// only.
#include <string>

#include "Engine/Component.h"

namespace Game::Presentation::Sandbox {

class SandboxTrack final : public Engine::Cloneable<SandboxTrack> {
public:
    std::string TypeName() const override { return "SandboxTrack"; }

    int ParentSpline = 0;
};

} // namespace Game::Presentation::Sandbox
