#pragma once
// Puts a flat tile on every node: one record per node with a one-matrix array per tile mesh.
#include <string>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Material.h"
#include "Engine/Mesh.h"
#include "Engine/Ref.h"
#include "Grid/Scripts/Data/GridExtensionManagers/IGridExtension.h"

namespace Grid {

class GridNode;

struct UtilityStructs {
    struct StringToMesh {
        std::string Name;
        std::shared_ptr<Engine::Mesh> Mesh;
    };
    struct StringToMaterial {
        std::string Name;
        Engine::Ref<Engine::Material> Material;
    };
};

class TileBasicExtension : public Engine::Cloneable<TileBasicExtension>, public IGridExtension {
public:
    // The tile's size as a fraction of the node: a thin gap between tiles.
    float NodeScale = 0.98f;
    std::vector<UtilityStructs::StringToMesh> Meshes;
    std::vector<UtilityStructs::StringToMaterial> Materials;

    std::int32_t Priority() const override { return 0; }
    void InitializeExtension(GridData& gridData, float nodeSize, GridExtensionsManager& gridExtensionsManager) override;
    void OnDestroyExtension() override {}

    void CreateTilesInArea(GridData& gridData, float nodeSize);
    void AddTileMeshToNode(GridNode& gridNode, float nodeSize, const Engine::Vector3& gridOffset);
};

} // namespace Grid
