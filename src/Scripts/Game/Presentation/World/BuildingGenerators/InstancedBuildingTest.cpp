/*
 * Draws a grid of copies of one mesh with instancing: Awake works out the matrices and offsets
 * once, and Update submits them each frame, so later changes to the transform or the sizes have no
 * effect on the grid.
 */
#include "Scripts/Game/Presentation/World/BuildingGenerators/InstancedBuildingTest.h"

#include "Engine/Graphics.h"
#include "Engine/Transform.h"
#include "Quarrowe.Common.Utils/ListExtensions.h"

namespace Game::Presentation::World {

int InstancedBuildingTest::Offset() {
    static const int id = Engine::Shader::PropertyToID("_Offset");
    return id;
}

void InstancedBuildingTest::Awake() {
    const Engine::Vector3 origin = Transform()->Position();
    const Engine::Quaternion rotation = Transform()->Rotation();
    for (int i = 0; i < BuildingSize.x; ++i) {
        for (int j = 0; j < BuildingSize.y; ++j) {
            const Engine::Vector3 position =
                origin + Engine::Vector3(VariantSize.x * static_cast<float>(i), VariantSize.y * static_cast<float>(j), 0.0f);
            // Each cell adds one matrix and one offset, so equal positions in the two lists
            // describe the same copy. A 3 by 2 grid gives six of each, with cell (2, 1) at
            // position 5.
            _matrices.push_back(
                Engine::Matrix4x4::TRS(position, rotation, Engine::Vector3(VariantSize.x, VariantSize.y, VariantSize.x)));
            // An empty list gives the offset (0, 0).
            const Engine::Vector2 offset = Quarrowe::Common::Utils::ListExtensions::Random(RandomOffsets);
            _offsets.emplace_back(offset.x, offset.y, 0.0f, 0.0f);
        }
    }
    _materialPropertyBlock.SetVectorArray(Offset(), _offsets);
}

void InstancedBuildingTest::Update() {
    // A BuildingSize with a zero or negative side leaves no matrices, and nothing is drawn.
    if (!Mesh || _matrices.empty()) return;
    Engine::Graphics::DrawMeshInstanced(*Mesh, 0, Material.get(), _matrices, _materialPropertyBlock);
}

} // namespace Game::Presentation::World
