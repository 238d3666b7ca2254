#pragma once
// The city's records on the grid, shared by the city model and the city builder: a building's
// visual on its origin tile, the pointers on every tile of its footprint, road and highway marks,
// and the aura each tile receives.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Grid/Scripts/Data/Grid/GridPoint.h"
#include "Grid/Scripts/Data/Node/NodeData.h"

namespace Game::Model::City::Grid::Data {

// A placed building (or one being placed) on its origin tile.
class CityBuildingVisualData : public ::Grid::TemplateData {
public:
    GRID_NODE_DATA_KIND("Game.Model.City.Grid.Data.CityBuildingVisualData");

    // The definition's footprint, unrotated.
    ::Grid::GridPoint Size;
    // Degrees: 0, 90, 180 or 270.
    std::int32_t GridRotation = 0;
    bool IsActive = false;
    bool IsResidential = false;
    bool IsAuraSource = false;
    // The aura margin per side, unrotated.
    ::Grid::GridPoint AuraRange;
    std::int32_t AuraStrength = 0;
    // Set by the shop for a building to be bought and placed, cleared when the placement is confirmed.
    bool IsFromShop = false;
    // Set by the inventory for a building placed from it, cleared when the placement is confirmed.
    bool IsFromStash = false;
    // None until assigned.
    std::optional<std::string> Reference;
};

// On every footprint tile (the origin included): where the covering building's origin is.
class CityBuildingPointerData : public ::Grid::NodeData {
public:
    GRID_NODE_DATA_KIND("Game.Model.City.Grid.Data.CityBuildingPointerData");
    CityBuildingPointerData() = default;
    explicit CityBuildingPointerData(::Grid::GridPoint buildingPosition) : BuildingPosition(buildingPosition) {}
    ::Grid::GridPoint BuildingPosition;
};

// A player road tile.
class CityRoadData : public ::Grid::NodeData {
public:
    GRID_NODE_DATA_KIND("Game.Model.City.Grid.Data.CityRoadData");
};

// A fixed highway tile.
class CityHighwayData : public ::Grid::NodeData {
public:
    GRID_NODE_DATA_KIND("Game.Model.City.Grid.Data.CityHighwayData");
    float Height = 0.0f;
    bool IsUTurn = false;
};

// The aura a tile receives, per source building.
class CityAuraData : public ::Grid::NodeData {
public:
    GRID_NODE_DATA_KIND("Game.Model.City.Grid.Data.CityAuraData");

    CityAuraData() { SourceToStrength.reserve(4); }
    // In the order the sources arrived; one entry per source.
    std::vector<std::pair<std::shared_ptr<CityBuildingVisualData>, std::int32_t>> SourceToStrength;

    // Adds or replaces the source's strength.
    void SetStrength(const std::shared_ptr<CityBuildingVisualData>& source, std::int32_t strength);
    // Whether the source was there.
    bool RemoveSource(const CityBuildingVisualData* source);
    std::int32_t CalculateTotalStrength() const;
};

// The sides on which a highlighted tile has a neighbour with the same highlight.
enum class CityNeighbourFlags : int { None = 0, Left = 1, Right = 2, Top = 4, Bottom = 8 };
constexpr CityNeighbourFlags operator|(CityNeighbourFlags a, CityNeighbourFlags b) {
    return static_cast<CityNeighbourFlags>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr CityNeighbourFlags operator&(CityNeighbourFlags a, CityNeighbourFlags b) {
    return static_cast<CityNeighbourFlags>(static_cast<int>(a) & static_cast<int>(b));
}

} // namespace Game::Model::City::Grid::Data
