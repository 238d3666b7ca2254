#pragma once
// Answers whether a building reaches a highway over roads: a breadth-first walk over edge-adjacent
// road tiles from the footprint and the tiles that share an edge with it.
#include <cstdint>
#include <vector>

#include "Engine/Ref.h"
#include "Grid/Scripts/Data/Grid/GridPoint.h"
#include "Grid/Scripts/Data/GridExtensionManagers/GridExtensionsManager.h"
#include "Grid/Scripts/Data/GridExtensionManagers/IGridExtension.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Scripts/Game/Model/GameModelContext.h"

namespace Game::Model::City::Grid {

class BuildingRoadConnectionExtension
    : public Engine::Cloneable<BuildingRoadConnectionExtension, Quarrowe::Common::NuvoEngineBehavior<GameModelContext>>,
      public ::Grid::IGridExtension {
public:
    std::int32_t Priority() const override { return 0; }
    // Keeps the grid and links itself into the city model.
    void InitializeExtension(::Grid::GridData& gridData, float nodeSize,
                             ::Grid::GridExtensionsManager& gridExtensionsManager) override;
    void OnDestroyExtension() override {}

    // Seeds: the footprint of that rotated size at the origin and its edge ring, corners left out.
    bool IsBuildingConnectedToDefaultRoad(::Grid::GridPoint origin, ::Grid::GridPoint rotatedSize) const;
    // A highway tile among the seeds, or reached from them over road tiles; false without a grid.
    bool IsConnectedToDefaultRoad(const std::vector<::Grid::GridPoint>& seeds) const;

private:
    Engine::Ref<::Grid::GridExtensionsManager> _gridExtensionsManager;
    // Per tile, the search that last visited it: one pass per search, no set to clear.
    mutable std::vector<std::uint32_t> _visited;
    mutable std::uint32_t _search = 0;
};

} // namespace Game::Model::City::Grid
