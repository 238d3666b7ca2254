#pragma once
// Draws the flat tiles of the basic tile extension: one matrix per visible tile and mesh, one
// instanced draw per mesh each frame.
#include <memory>
#include <string>
#include <vector>

#include "Engine/Ref.h"
#include "Grid/Scripts/Visualization/Grid/BaseVisualizer.h"

namespace Grid {

class TileBasicExtension;

class TileBasicVisualizer : public Engine::Cloneable<TileBasicVisualizer, BaseVisualizer> {
public:
    // The base's work, then the tile extension's meshes and materials. InvalidOperationException
    // without a tile extension or for a mesh that cannot be had.
    void AssignGridVisualizerManager(GridVisualizersManager* gridVisualizersManager) override;
    void ProcessNode(GridNode* gridNode) override;
    void ProcessNodeCollection(GridNodeCollection* gridNodeCollection) override;
    // Empties every list, active or not, keeping their room.
    void ClearMeshMatrices() override;
    void RenderMeshes() override;

    void AddMeshesAndMaterials();
    // A mesh of the name from the resources ("Assets/Models/Nodes/<name>") when none is given; the
    // visualiser keeps its own copy named after meshName. A second mesh of one name is refused.
    void AddMeshToLoad(const std::string& meshName, const std::shared_ptr<Engine::Mesh>& meshResource);
    // Unless the name has its parameters already.
    void AddMaterialToLoad(const std::string& meshName, Engine::Material* material);
    // Null when it cannot be loaded.
    std::shared_ptr<Engine::Mesh> GetMesh(const std::string& meshName);
    const RenderParams& GetMeshesRenderParams(const std::string& meshName);
    void AddMeshAndPositions(const std::string& meshName, const std::vector<Engine::Matrix4x4>& positions);
    static std::string GetPathToMesh(const std::string& meshName) { return "Assets/Models/Nodes/" + meshName; }

private:
    Engine::Ref<TileBasicExtension> _tileBasicExtension;
};

} // namespace Grid
