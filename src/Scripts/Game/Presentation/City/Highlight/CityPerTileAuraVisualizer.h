#pragma once
// Tints every tile that receives aura by its total strength: material i for a total of i + 1,
// the last material above that; one instanced draw of the flat tile mesh per material.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Material.h"
#include "Engine/Math/Matrix4x4.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Mesh.h"
#include "Engine/Ref.h"
#include "Grid/Scripts/Visualization/Grid/BaseVisualizer.h"

namespace Grid {
class GridData;
}

namespace Game::Presentation::City::Highlight {

class CityPerTileAuraVisualizer : public Engine::Cloneable<CityPerTileAuraVisualizer, Grid::BaseVisualizer> {
public:
    CityPerTileAuraVisualizer() = default;
    CityPerTileAuraVisualizer(const CityPerTileAuraVisualizer& other)
        : Cloneable(other), Materials(other.Materials), Mesh(other.Mesh), AuraOffsetY(other.AuraOffsetY) {}

    std::vector<Engine::Ref<Engine::Material>> Materials;
    std::shared_ptr<Engine::Mesh> Mesh;
    float AuraOffsetY = 0.0f;

    void AssignGridVisualizerManager(Grid::GridVisualizersManager* gridVisualizersManager) override;
    void ProcessNode(Grid::GridNode* gridNode) override;
    void ClearMeshMatrices() override;
    void RenderMeshes() override;

    const std::map<int, std::vector<Engine::Matrix4x4>>& Matrices() const noexcept { return _matrices; }

    std::string TypeName() const override { return "CityPerTileAuraVisualizer"; }

private:
    std::map<int, std::vector<Engine::Matrix4x4>> _matrices;
    Grid::GridData* _gridData = nullptr;
    float _nodeSize = 0.0f;
    Engine::Vector3 _gridOffset;
    bool _isAuraLevelOverflowReported = false;
};

} // namespace Game::Presentation::City::Highlight
