/*
 * Turns a building's footprint into start tiles and floods outwards over road nodes until a
 * highway node turns up. Both queries end in the same search, which reuses the stamps in _visited
 * from call to call. InitializeExtension has to run first, because the grid is reached through the
 * manager stored there.
 */
#include "Scripts/Game/Model/City/Grid/BuildingRoadConnectionExtension.h"

#include <algorithm>
#include <deque>

#include "Grid/Scripts/Data/Grid/GridData.h"
#include "Scripts/Game/Model/City/CityModel.h"
#include "Scripts/Game/Model/City/Grid/Data/CityNodeData.h"

namespace Game::Model::City::Grid {

using ::Grid::GridPoint;

void BuildingRoadConnectionExtension::InitializeExtension(::Grid::GridData&, float,
                                                          ::Grid::GridExtensionsManager& gridExtensionsManager) {
    _gridExtensionsManager = Engine::Ref<::Grid::GridExtensionsManager>(&gridExtensionsManager);
    if (GameModelContext* context = Context()) {
        if (auto* city = context->Get<CityModel>()) city->BuildingRoadConnectionExtension = this;
    }
}

bool BuildingRoadConnectionExtension::IsBuildingConnectedToDefaultRoad(GridPoint origin, GridPoint rotatedSize) const {
    const std::int64_t w = rotatedSize.x;
    const std::int64_t h = rotatedSize.y;
    std::vector<GridPoint> seeds;
    // A 2 by 3 footprint scans 4 x 5 = 20 positions; without the 4 corners, 16 seeds remain, 6
    // inside and 10 around. The clamp covers a negative product, which would otherwise become a
    // huge unsigned size.
    seeds.reserve(static_cast<std::size_t>(std::max<std::int64_t>(0, (w + 2) * (h + 2))));
    for (std::int64_t i = -1; i <= w; ++i) {
        for (std::int64_t j = -1; j <= h; ++j) {
            // Corner tiles touch the footprint only diagonally, and roads connect only along
            // edges.
            if ((i == -1 || i == w) && (j == -1 || j == h)) continue;
            const std::int64_t x = origin.x + i;
            const std::int64_t y = origin.y + j;
            // A tile past the int range is off every grid.
            if (x < INT32_MIN || x > INT32_MAX || y < INT32_MIN || y > INT32_MAX) continue;
            seeds.emplace_back(static_cast<std::int32_t>(x), static_cast<std::int32_t>(y));
        }
    }
    return IsConnectedToDefaultRoad(seeds);
}

bool BuildingRoadConnectionExtension::IsConnectedToDefaultRoad(const std::vector<GridPoint>& seeds) const {
    const ::Grid::GridData* grid = _gridExtensionsManager ? _gridExtensionsManager->GetGridData() : nullptr;
    if (grid == nullptr) return false;
    const std::size_t cells = static_cast<std::size_t>(grid->Width()) * static_cast<std::size_t>(grid->Height());
    if (_visited.size() != cells) {
        _visited.assign(cells, 0);
        _search = 0;
    }
    // Zero marks a tile never visited, so the counter must not rest on it. When it wraps from
    // 4294967295 to 0, old stamps are wiped and counting restarts at 1.
    if (++_search == 0) {
        std::fill(_visited.begin(), _visited.end(), 0);
        _search = 1;
    }
    std::deque<GridPoint> queue(seeds.begin(), seeds.end());
    while (!queue.empty()) {
        const GridPoint tile = queue.front();
        queue.pop_front();
        const ::Grid::GridNode* node = grid->GetGridNodeAtPosition(tile);
        if (node == nullptr) continue;
        std::uint32_t& stamp = _visited[static_cast<std::size_t>(node->GetIndex())];
        if (stamp == _search) continue;
        stamp = _search;
        if (node->HasAnyDataOfType<Data::CityHighwayData>()) return true;
        // Other tiles, such as plain ground beside the building, are stamped but not expanded.
        if (node->HasAnyDataOfType<Data::CityRoadData>()) {
            // In the grid, so none of these overflows.
            queue.emplace_back(tile.x - 1, tile.y);
            queue.emplace_back(tile.x, tile.y + 1);
            queue.emplace_back(tile.x + 1, tile.y);
            queue.emplace_back(tile.x, tile.y - 1);
        }
    }
    return false;
}

} // namespace Game::Model::City::Grid
