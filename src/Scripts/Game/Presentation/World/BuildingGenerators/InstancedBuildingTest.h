#pragma once
// A test of instanced drawing: BuildingSize x by y copies of one mesh in one draw a frame, each
// with its own offset from RandomOffsets in the "_Offset" array of a property block.
#include <memory>
#include <string>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Material.h"
#include "Engine/Math/Matrix4x4.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector2Int.h"
#include "Engine/Math/Vector4.h"
#include "Engine/Mesh.h"
#include "Engine/Renderer.h"

namespace Game::Presentation::World {

class InstancedBuildingTest : public Engine::Cloneable<InstancedBuildingTest> {
public:
    static int Offset();

    std::shared_ptr<Engine::Mesh> Mesh;
    std::shared_ptr<Engine::Material> Material;
    Engine::Vector2 VariantSize{1.0f, 1.0f};
    Engine::Vector2Int BuildingSize{1, 1};
    std::vector<Engine::Vector2> RandomOffsets;

    const std::vector<Engine::Matrix4x4>& Matrices() const noexcept { return _matrices; }
    const std::vector<Engine::Vector4>& Offsets() const noexcept { return _offsets; }
    const Engine::MaterialPropertyBlock& PropertyBlock() const noexcept { return _materialPropertyBlock; }

    std::string TypeName() const override { return "InstancedBuildingTest"; }

protected:
    void Awake() override;
    void Update() override;

private:
    std::vector<Engine::Matrix4x4> _matrices;
    Engine::MaterialPropertyBlock _materialPropertyBlock;
    std::vector<Engine::Vector4> _offsets;
};

} // namespace Game::Presentation::World
