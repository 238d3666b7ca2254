/*
 * Copies the world scale into a shader property at start and on each Refresh call; a later change
 * of scale shows only after another Refresh.
 */
#include "Scripts/Game/Presentation/World/BuildingGenerators/InstancedTiling.h"

#include "Engine/Material.h"
#include "Engine/Transform.h"

namespace Game::Presentation::World {

int InstancedTiling::UVTiling() {
    static const int id = Engine::Shader::PropertyToID("_UV_Tiling");
    return id;
}

void InstancedTiling::Refresh() {
    if (!_renderer) _renderer = Engine::Ref<Engine::Renderer>(GetComponent<Engine::Renderer>());
    CalculatedScale = Transform()->LossyScale();
    // A world scale of 6 with a Coefficient of 2 gives a tiling of 3 on that axis.
    _propertyBlock.SetVector(UVTiling(), Engine::Vector4(CalculatedScale.x / Coefficient.x,
                                                         CalculatedScale.y / Coefficient.y, 0.0f, 0.0f));
    if (Engine::Renderer* renderer = _renderer.Get()) renderer->SetPropertyBlock(_propertyBlock);
}

} // namespace Game::Presentation::World
