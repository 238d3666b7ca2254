#pragma once
// The player's city in two blocks. "city_map": what stands on the map (population, unlocked parcels,
// road tiles, one entry per placed building with its computed state). "city_buildings": every
// building the player owns, placed or in the inventory. The two are joined by the building's
// reference. Entries and records are shared objects: events, pending lists and the grid's building
// registry point at the very entries the blocks hold.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Quarrowe.Common.Backend/Json/JsonFwd.h"
#include "Scripts/Game/Model/City/GridPositionData.h"

namespace Game::Model::City {

struct CityMapRoadSessionData {
    GridPositionData Position;

    CityMapRoadSessionData() = default;
    explicit CityMapRoadSessionData(GridPositionData position) : Position(position) {}
    explicit CityMapRoadSessionData(const ::Grid::GridPoint& point) : Position(point) {}
    explicit CityMapRoadSessionData(std::string_view tileText) : Position(GridPositionData::Parse(tileText)) {}
    operator ::Grid::GridPoint() const { return Position; }
    std::string ToTileText() const { return Position.ToTileText(); }
};

struct CityMapBuildingSessionData {
    virtual ~CityMapBuildingSessionData() = default;
    // The owned building's reference; none while a bought building waits for the backend's.
    std::optional<std::string> Reference;
    // The origin tile: the lowest x and y of the footprint after rotation.
    GridPositionData Position;
    // The building reaches a highway over roads.
    bool IsActive = false;
};

struct CityMapResidentialBuildingSessionData : CityMapBuildingSessionData {
    std::int32_t Population = 0;
    std::int32_t PopulationIfNoLimit = 0;
};

struct CityMapServiceBuildingSessionData : CityMapBuildingSessionData {
    // 0 while inactive.
    std::int32_t AuraStrength = 0;
};

struct CityMapSessionData {
    std::int32_t Population = 0;
    std::vector<std::string> Parcels;
    std::vector<CityMapRoadSessionData> Roads;
    std::vector<std::shared_ptr<CityMapResidentialBuildingSessionData>> ResidentialBuildings;
    std::vector<std::shared_ptr<CityMapServiceBuildingSessionData>> ServiceBuildings;

    // A complete, independent copy, made through the JSON form.
    CityMapSessionData DeepCopy() const;
};

struct CityBuildingSessionData {
    virtual ~CityBuildingSessionData() = default;
    // None while a newly granted building waits for the backend to assign one.
    std::optional<std::string> Reference;
    std::string DefinitionId;
    std::string StatDefinitionId;
    // As the backend writes it; carried, never read.
    std::optional<std::string> CreatedAt;
    // Both set while placed, both none while in the inventory.
    std::optional<GridPositionData> Position;
    std::optional<std::int32_t> Rotation;
};

struct CityResidentialBuildingSessionData : CityBuildingSessionData {};

struct CityServiceBuildingSessionData : CityBuildingSessionData {
    std::int32_t UpgradeLevel = 1;
};

struct CityBuildingsSessionData {
    std::vector<std::shared_ptr<CityResidentialBuildingSessionData>> ResidentialBuildings;
    std::vector<std::shared_ptr<CityServiceBuildingSessionData>> ServiceBuildings;

    CityBuildingsSessionData DeepCopy() const;
};

void to_json(Quarrowe::Common::Backend::Json& j, const CityMapRoadSessionData& value);
void from_json(const Quarrowe::Common::Backend::Json& j, CityMapRoadSessionData& value);
void to_json(Quarrowe::Common::Backend::Json& j, const CityMapResidentialBuildingSessionData& value);
void from_json(const Quarrowe::Common::Backend::Json& j, CityMapResidentialBuildingSessionData& value);
void to_json(Quarrowe::Common::Backend::Json& j, const CityMapServiceBuildingSessionData& value);
void from_json(const Quarrowe::Common::Backend::Json& j, CityMapServiceBuildingSessionData& value);
void to_json(Quarrowe::Common::Backend::Json& j, const CityMapSessionData& value);
void from_json(const Quarrowe::Common::Backend::Json& j, CityMapSessionData& value);
void to_json(Quarrowe::Common::Backend::Json& j, const CityResidentialBuildingSessionData& value);
void from_json(const Quarrowe::Common::Backend::Json& j, CityResidentialBuildingSessionData& value);
void to_json(Quarrowe::Common::Backend::Json& j, const CityServiceBuildingSessionData& value);
void from_json(const Quarrowe::Common::Backend::Json& j, CityServiceBuildingSessionData& value);
void to_json(Quarrowe::Common::Backend::Json& j, const CityBuildingsSessionData& value);
void from_json(const Quarrowe::Common::Backend::Json& j, CityBuildingsSessionData& value);

} // namespace Game::Model::City
