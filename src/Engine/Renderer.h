#pragma once
// A renderer as a recorder: nothing is drawn, but it has an enabled switch and the bounds of what
// it would draw. Whoever builds the object authors the local bounds; the world bounds are the box
// around those local bounds carried through the object's transform, read at each call, so they
// follow the object as it moves. World bounds set directly override that until ResetBounds.
#include <optional>
#include <string>

#include "Engine/Component.h"
#include "Engine/Math/Bounds.h"

namespace Engine {

class Renderer : public Cloneable<Renderer> {
public:
    Renderer() = default;
    Renderer(const Renderer&) = default;

    bool Enabled() const noexcept { return EnabledFlag(); }
    void SetEnabled(bool enabled) { SetEnabledFlag(enabled); }

    // Default: centre (0, 0, 0), size 0.
    Engine::Bounds LocalBounds() const noexcept { return _localBounds; }
    void SetLocalBounds(const Engine::Bounds& bounds) noexcept { _localBounds = bounds; }
    // In world space.
    Engine::Bounds Bounds() const;
    void SetBounds(const Engine::Bounds& bounds) noexcept { _worldOverride = bounds; }
    // Drops a world-bounds override and the authored local bounds.
    void ResetBounds() noexcept {
        _worldOverride.reset();
        _localBounds = Engine::Bounds();
    }

    std::string TypeName() const override { return "Renderer"; }

private:
    Engine::Bounds _localBounds;
    std::optional<Engine::Bounds> _worldOverride;
};

} // namespace Engine
