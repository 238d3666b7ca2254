#pragma once
// The road piece shown on a road or highway tile: its shape, and the turn and shift that fit it to
// its neighbours. A tile holds one exactly while it holds a road or a highway mark.
#include <array>
#include <cstdint>
#include <string_view>

#include "Grid/Scripts/Data/Node/NodeData.h"

namespace Game::Presentation::City {

enum class CityRoadType : std::int32_t {
    Dot = 0,
    DeadEnd = 1,
    Straight = 2,
    Corner = 3,
    T = 4,
    Cross = 5,
};

inline constexpr std::array<std::string_view, 6> CityRoadTypeNames{"Dot", "DeadEnd", "Straight", "Corner", "T", "Cross"};

namespace Roads {

class CityRoadVisualData : public Grid::TemplateData {
public:
    GRID_NODE_DATA_KIND("Game.Presentation.City.Roads.CityRoadVisualData");

    static constexpr std::string_view RoadTemplateName = "CityRoad";

    CityRoadVisualData() { TemplateName = std::string(RoadTemplateName); }

    City::CityRoadType CityRoadType = City::CityRoadType::Dot;
};

} // namespace Roads
} // namespace Game::Presentation::City
