#include "Engine/Renderer.h"

#include "Engine/Math/Matrix4x4.h"
#include "Engine/Transform.h"

namespace Engine {

Engine::Bounds Renderer::Bounds() const {
    if (_worldOverride) return *_worldOverride;
    const Engine::Transform* transform = Transform();
    if (transform == nullptr) return _localBounds;
    const Matrix4x4 toWorld = transform->LocalToWorldMatrix();
    const Vector3 min = _localBounds.Min();
    const Vector3 max = _localBounds.Max();
    Engine::Bounds world(toWorld.MultiplyPoint3x4(min), Vector3::zero);
    for (int corner = 1; corner < 8; ++corner) {
        const Vector3 point((corner & 1) != 0 ? max.x : min.x, (corner & 2) != 0 ? max.y : min.y,
                            (corner & 4) != 0 ? max.z : min.z);
        world.Encapsulate(toWorld.MultiplyPoint3x4(point));
    }
    return world;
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
