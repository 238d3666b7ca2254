#pragma once
// A renderer as a recorder: nothing is drawn, but it has an enabled switch and the bounds of what
// it would draw. Whoever builds the object authors the local bounds; a renderer whose local bounds
// were never authored has those of what it draws (a mesh renderer: its object's mesh), else none.
// The world bounds are the box around the local bounds carried through the object's transform,
// read at each call, so they follow the object as it moves. World bounds set directly override
// that until ResetBounds.
//
// A renderer shows one material. The shared one is whatever was assigned, possibly used by other
// renderers too; GetMaterial gives the renderer its own copy of it on first use (and from then on
// the shared material is that copy), so writing to it changes no other renderer.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Material.h"
#include "Engine/Math/Bounds.h"
#include "Engine/Math/Vector4.h"

namespace Engine {

// Per-renderer values that override its material's without copying the material.
class MaterialPropertyBlock {
public:
    // Zero for a value never set.
    float GetFloat(int id) const {
        const auto found = _floats.find(id);
        return found == _floats.end() ? 0.0f : found->second;
    }
    void SetFloat(int id, float value) { _floats[id] = value; }
    // Zero for a vector never set.
    Vector4 GetVector(int id) const {
        const auto found = _vectors.find(id);
        return found == _vectors.end() ? Vector4() : found->second;
    }
    void SetVector(int id, const Vector4& value) { _vectors[id] = value; }
    // An array of vectors under one id; empty for one never set.
    const std::vector<Vector4>& GetVectorArray(int id) const {
        static const std::vector<Vector4> none;
        const auto found = _vectorArrays.find(id);
        return found == _vectorArrays.end() ? none : found->second;
    }
    void SetVectorArray(int id, std::vector<Vector4> values) { _vectorArrays[id] = std::move(values); }
    bool IsEmpty() const noexcept { return _floats.empty() && _vectors.empty() && _vectorArrays.empty(); }
    void Clear() noexcept {
        _floats.clear();
        _vectors.clear();
        _vectorArrays.clear();
    }

private:
    std::map<int, float> _floats;
    std::map<int, Vector4> _vectors;
    std::map<int, std::vector<Vector4>> _vectorArrays;
};

class Renderer : public Cloneable<Renderer> {
public:
    Renderer() = default;
    // A copy shares the material it was showing and makes its own copy on first GetMaterial.
    Renderer(const Renderer& other)
        : Cloneable(other), _propertyBlock(other._propertyBlock), _localBounds(other._localBounds),
          _worldOverride(other._worldOverride),
          _sharedMaterial(other._sharedMaterial), _moreSlots(other._moreSlots), _slotBlocks(other._slotBlocks) {
        for (Slot& slot : _moreSlots) slot.own = false;
    }

    bool Enabled() const noexcept { return EnabledFlag(); }
    void SetEnabled(bool enabled) { SetEnabledFlag(enabled); }

    // The authored ones, else those of what the renderer draws; centre (0, 0, 0), size 0 without.
    Engine::Bounds LocalBounds() const { return _localBounds ? *_localBounds : DrawnBounds(); }
    void SetLocalBounds(const Engine::Bounds& bounds) noexcept { _localBounds = bounds; }
    // In world space.
    Engine::Bounds Bounds() const;
    void SetBounds(const Engine::Bounds& bounds) noexcept { _worldOverride = bounds; }
    // Drops a world-bounds override and the authored local bounds.
    void ResetBounds() noexcept {
        _worldOverride.reset();
        _localBounds.reset();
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

    // Material slots: slot 0 is the material above, further slots follow it. The count is 0 for a
    // renderer that was never given a material.
    int MaterialCount() const noexcept {
        return !_moreSlots.empty() ? 1 + static_cast<int>(_moreSlots.size()) : (_sharedMaterial != nullptr ? 1 : 0);
    }
    std::vector<std::shared_ptr<Engine::Material>> SharedMaterials() const;
    void SetSharedMaterials(const std::vector<std::shared_ptr<Engine::Material>>& materials);
    // The renderer's own copy of a slot's material (made on first use); null for a slot out of
    // range or without a material.
    Engine::Material* GetMaterial(int slot);
    // A slot's own block, apart from the renderer's block; an empty block for one never set.
    void GetPropertyBlock(MaterialPropertyBlock& properties, int slot) const;
    // ArgumentOutOfRangeException for a slot out of range.
    void SetPropertyBlock(const MaterialPropertyBlock& properties, int slot);

    // Copies the renderer's block into properties (an empty block when none was set).
    void GetPropertyBlock(MaterialPropertyBlock& properties) const { properties = _propertyBlock; }
    void SetPropertyBlock(const MaterialPropertyBlock& properties) { _propertyBlock = properties; }

    std::string TypeName() const override { return "Renderer"; }

protected:
    // The local bounds of what the renderer draws, for a renderer whose bounds were not authored.
    virtual Engine::Bounds DrawnBounds() const { return Engine::Bounds(); }

private:
    MaterialPropertyBlock _propertyBlock;
    std::optional<Engine::Bounds> _localBounds;
    std::optional<Engine::Bounds> _worldOverride;
    std::shared_ptr<Engine::Material> _sharedMaterial;
    bool _ownMaterial = false;
    struct Slot {
        std::shared_ptr<Engine::Material> material;
        bool own = false;
    };
    std::vector<Slot> _moreSlots;
    std::map<int, MaterialPropertyBlock> _slotBlocks;
};

} // namespace Engine
