/*
 * Works out a renderer's world bounds and manages its material slots. Bounds come from the
 * override, else from the local box carried through the transform. Slot 0 lives in its own field
 * and slot n in _moreSlots[n - 1]; each has a flag telling whether its material is already a
 * private copy, so GetMaterial copies at most once per assignment.
 */
#include "Engine/Renderer.h"

#include "Engine/Math/Matrix4x4.h"
#include "Engine/Mesh.h"
#include "Engine/RendererKinds.h"
#include "Engine/SceneObject.h"
#include "Engine/Transform.h"
#include "System/Exception.h"

namespace Engine {

Engine::Bounds Renderer::Bounds() const {
    if (_worldOverride) return *_worldOverride;
    const Engine::Bounds local = LocalBounds();
    const Engine::Transform* transform = Transform();
    if (transform == nullptr) return local;
    const Matrix4x4 toWorld = transform->LocalToWorldMatrix();
    const Vector3 min = local.Min();
    const Vector3 max = local.Max();
    // Starts from the transformed min corner, not a default box, which would pull the world origin
    // into the result.
    Engine::Bounds world(toWorld.MultiplyPoint3x4(min), Vector3::zero);
    // The bits of corner pick max or min per axis: 5 (binary 101) gives max.x, min.y, max.z. All
    // eight are needed because under rotation any corner can become the outermost.
    for (int corner = 1; corner < 8; ++corner) {
        const Vector3 point((corner & 1) != 0 ? max.x : min.x, (corner & 2) != 0 ? max.y : min.y,
                            (corner & 4) != 0 ? max.z : min.z);
        world.Encapsulate(toWorld.MultiplyPoint3x4(point));
    }
    return world;
}

Engine::Bounds MeshRenderer::DrawnBounds() const {
    const Engine::SceneObject* object = SceneObject();
    const MeshFilter* filter = object != nullptr ? object->GetComponent<MeshFilter>() : nullptr;
    if (filter == nullptr || filter->SharedMesh() == nullptr) return Engine::Bounds();
    return filter->SharedMesh()->Bounds();
}

Engine::Material* Renderer::GetMaterial() {
    if (_sharedMaterial == nullptr) return nullptr;
    if (!_ownMaterial) {
        _sharedMaterial = std::make_shared<Engine::Material>(*_sharedMaterial);
        _ownMaterial = true;
    }
    return _sharedMaterial.get();
}

} // namespace Engine

namespace Engine {

std::vector<std::shared_ptr<Engine::Material>> Renderer::SharedMaterials() const {
    std::vector<std::shared_ptr<Engine::Material>> materials;
    // A lone null material counts as no slots and gives an empty list; a null slot 0 with further
    // slots is kept, so list index equals slot number.
    if (MaterialCount() == 0) return materials;
    materials.push_back(_sharedMaterial);
    for (const Slot& slot : _moreSlots) materials.push_back(slot.material);
    return materials;
}

void Renderer::SetSharedMaterials(const std::vector<std::shared_ptr<Engine::Material>>& materials) {
    _moreSlots.clear();
    // Slot blocks belong to the old list; left in place, they would apply to the new materials by
    // number.
    _slotBlocks.clear();
    SetSharedMaterial(materials.empty() ? nullptr : materials.front());
    for (std::size_t i = 1; i < materials.size(); ++i) _moreSlots.push_back(Slot{materials[i], false});
}

Engine::Material* Renderer::GetMaterial(int slot) {
    if (slot == 0) return GetMaterial();
    if (slot < 0 || slot >= MaterialCount()) return nullptr;
    Slot& entry = _moreSlots[static_cast<std::size_t>(slot - 1)];
    if (entry.material == nullptr) return nullptr;
    if (!entry.own) {
        entry.material = std::make_shared<Engine::Material>(*entry.material);
        entry.own = true;
    }
    return entry.material.get();
}

void Renderer::GetPropertyBlock(MaterialPropertyBlock& properties, int slot) const {
    const auto found = _slotBlocks.find(slot);
    // Overwrites the caller's block even when nothing is found, so no earlier values linger in it.
    properties = found == _slotBlocks.end() ? MaterialPropertyBlock() : found->second;
}

void Renderer::SetPropertyBlock(const MaterialPropertyBlock& properties, int slot) {
    if (slot < 0 || slot >= MaterialCount()) throw System::ArgumentOutOfRangeException();
    _slotBlocks[slot] = properties;
}

} // namespace Engine
