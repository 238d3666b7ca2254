#pragma once
// A renderer as a recorder: nothing is drawn, but it has an enabled switch and the bounds of what
// it would draw. Whoever builds the object authors the local bounds; the world bounds are the box
// around those local bounds carried through the object's transform, read at each call, so they
// follow the object as it moves. World bounds set directly override that until ResetBounds.
//
// A renderer shows one material. The shared one is whatever was assigned, possibly used by other
// renderers too; GetMaterial gives the renderer its own copy of it on first use (and from then on
// the shared material is that copy), so writing to it changes no other renderer.
#include <memory>
#include <optional>
#include <string>

#include "Engine/Component.h"
#include "Engine/Material.h"
#include "Engine/Math/Bounds.h"

namespace Engine {

class Renderer : public Cloneable<Renderer> {
public:
    Renderer() = default;
    // A copy shares the material it was showing and makes its own copy on first GetMaterial.
    Renderer(const Renderer& other)
        : Cloneable(other), _localBounds(other._localBounds), _worldOverride(other._worldOverride),
          _sharedMaterial(other._sharedMaterial) {}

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

    const std::shared_ptr<Engine::Material>& SharedMaterial() const noexcept { return _sharedMaterial; }
    // Drops the renderer's own copy: the renderer now shows material as it is shared.
    void SetSharedMaterial(std::shared_ptr<Engine::Material> material) {
        _sharedMaterial = std::move(material);
        _ownMaterial = false;
    }
    // The renderer's own material, copied from the shared one on first use; null without one.
    Engine::Material* GetMaterial();
    // Makes material the renderer's own (no copy is made).
    void SetMaterial(std::shared_ptr<Engine::Material> material) {
        _sharedMaterial = std::move(material);
        _ownMaterial = _sharedMaterial != nullptr;
    }

    std::string TypeName() const override { return "Renderer"; }

private:
    Engine::Bounds _localBounds;
    std::optional<Engine::Bounds> _worldOverride;
    std::shared_ptr<Engine::Material> _sharedMaterial;
    bool _ownMaterial = false;
};

} // namespace Engine
