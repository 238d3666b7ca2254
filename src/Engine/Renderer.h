#pragma once
// A renderer as a recorder: nothing is drawn, but it has an enabled switch and the world-space
// bounds of what it would draw, set by whoever builds the object.
#include <string>

#include "Engine/Component.h"
#include "Engine/Math/Bounds.h"

namespace Engine {

class Renderer : public Cloneable<Renderer> {
public:
    Renderer() = default;
    Renderer(const Renderer&) = default;

    // Default: centre (0, 0, 0), size 0.
    Engine::Bounds Bounds() const noexcept { return _bounds; }
    void SetBounds(const Engine::Bounds& bounds) noexcept { _bounds = bounds; }

    std::string TypeName() const override { return "Renderer"; }

private:
    Engine::Bounds _bounds;
};

} // namespace Engine
