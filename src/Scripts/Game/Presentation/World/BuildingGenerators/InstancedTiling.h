#pragma once
// Texture tiling that follows a stretched wall part: "_UV_Tiling" = (world scale x / Coefficient x,
// world scale y / Coefficient y, 0, 0), set on the renderer's property block so that every part
// keeps sharing one material.
#include <string>

#include "Engine/Component.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Ref.h"
#include "Engine/Renderer.h"

namespace Game::Presentation::World {

class InstancedTiling : public Engine::Cloneable<InstancedTiling> {
public:
    static int UVTiling();

    Engine::Vector2 Coefficient{1.0f, 1.0f};
    // The world scale seen at the last refresh.
    Engine::Vector3 CalculatedScale;

    void Refresh();
    const Engine::MaterialPropertyBlock& PropertyBlock() const noexcept { return _propertyBlock; }

    std::string TypeName() const override { return "InstancedTiling"; }
    void RemapReferences(const Engine::ReferenceMap& map) override { map(_renderer); }

protected:
    void Start() override { Refresh(); }

private:
    Engine::Ref<Engine::Renderer> _renderer;
    Engine::MaterialPropertyBlock _propertyBlock;
};

} // namespace Game::Presentation::World
