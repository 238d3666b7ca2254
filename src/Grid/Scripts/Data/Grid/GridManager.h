#pragma once
// A grid in a scene: when it starts, the manager creates the grid and sets it up in a fixed order:
// cameras, grid, extensions manager, visualisers, then the extensions by priority. The grid keeps
// its size for the life of the scene.
#include <cstdint>
#include <memory>
#include <vector>

#include "Engine/Camera.h"
#include "Engine/Component.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Ref.h"
#include "Grid/Scripts/Data/Grid/GridData.h"

namespace Grid {

class GridExtensionsManager;
class GridVisualizersManager;

class GridManager : public Engine::Cloneable<GridManager> {
public:
    std::int32_t gridWidth = 1000;
    std::int32_t gridHeight = 1000;
    Engine::Vector3 GridOffset{0.0f, 0.0f, 0.0f};
    Engine::Ref<Grid::GridVisualizersManager> GridVisualizersManager;
    Engine::Ref<Grid::GridExtensionsManager> GridExtensionsManager;
    std::vector<Engine::Ref<Engine::Camera>> Cameras;

    // The set-up; run when the component starts. InvalidOperationException without a visualiser
    // or extensions manager.
    void InitializeGridVisualizer();
    // With node collections exactly when the visualiser manager culls by collections.
    void CreateGrid(std::int32_t width, std::int32_t height, Engine::Vector3 gridOffset);
    // Null until the set-up ran.
    CommonGrid* GetGrid() const noexcept { return _grid.get(); }

    // A copy of a city template drives its own managers, not the template's.
    void RemapReferences(const Engine::ReferenceMap& map) override;

protected:
    void Start() override { InitializeGridVisualizer(); }

private:
    std::shared_ptr<CommonGrid> _grid;
};

} // namespace Grid
