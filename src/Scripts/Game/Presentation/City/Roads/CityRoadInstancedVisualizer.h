#pragma once
// Draws every road piece as instanced meshes: per piece kind, one instanced draw of its mesh over
// the matrices of the visible tiles of that kind. Pieces drawn this way do not get the parcel
// height offset that template instances get.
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
#include "Scripts/Game/Presentation/City/Roads/CityRoadVisualData.h"

namespace Grid {
class GridData;
}

namespace Game::Presentation::City::Roads {

struct CityRoadMeshPair {
    City::CityRoadType cityRoadType = City::CityRoadType::Dot;
    std::shared_ptr<Engine::Mesh> Mesh;
};

class CityRoadInstancedVisualizer : public Engine::Cloneable<CityRoadInstancedVisualizer, Grid::BaseVisualizer> {
public:
    CityRoadInstancedVisualizer() = default;
    CityRoadInstancedVisualizer(const CityRoadInstancedVisualizer& other)
        : Cloneable(other), Material(other.Material), Meshes(other.Meshes) {}

    Engine::Ref<Engine::Material> Material;
    std::vector<CityRoadMeshPair> Meshes;

    void AssignGridVisualizerManager(Grid::GridVisualizersManager* gridVisualizersManager) override;
    void ProcessNode(Grid::GridNode* gridNode) override;
    void ClearMeshMatrices() override;
    void RenderMeshes() override;

    const std::map<City::CityRoadType, std::vector<Engine::Matrix4x4>>& Matrices() const noexcept { return _matrices; }

    std::string TypeName() const override { return "CityRoadInstancedVisualizer"; }

private:
    std::map<City::CityRoadType, std::shared_ptr<Engine::Mesh>> _meshes;
    Grid::GridData* _gridData = nullptr;
    float _nodeSize = 0.0f;
    Engine::Vector3 _gridOffset;
    std::map<City::CityRoadType, std::vector<Engine::Matrix4x4>> _matrices;
};

} // namespace Game::Presentation::City::Roads
