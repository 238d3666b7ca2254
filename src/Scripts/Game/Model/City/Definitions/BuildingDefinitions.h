#pragma once
// The rows of the city's buildings: "building_residential" and "building_service" (kinds, footprints
// and aura margins), "building_residential_stat" and "building_service_stat" (population and aura by
// era and category, and the service upgrades). Packed columns are parsed on the first read and the
// parsed object is kept in the row.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "Grid/Scripts/Data/Grid/GridPoint.h"
#include "Quarrowe.Common.Backend/Json/JsonFwd.h"
#include "Scripts/Definitions/DefinitionBase.h"
#include "Scripts/Definitions/DefinitionCachedColumns.h"
#include "Scripts/Definitions/DefinitionColumns.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/ValueObjects/ItemCollectionVO.h"

namespace Definitions {

// A footprint or margin in tiles, as {"SizeX":2,"SizeY":3}.
struct BuildingSizeDefinition {
    std::int32_t SizeX = 0;
    std::int32_t SizeY = 0;
    operator Grid::GridPoint() const { return Grid::GridPoint(SizeX, SizeY); }
};
void from_json(const Quarrowe::Common::Backend::Json& j, BuildingSizeDefinition& value);

// One upgrade step: its price and the aura it adds.
struct BuildingServiceStatUpgradeDefinition {
    Game::Model::ValueObjects::ItemCollectionVO Price;
    std::int32_t UpgradeValue = 0;
};
// {"Upgrades":[{"Price":…,"UpgradeValue":…}, …]}; entry i leads from level i + 1 to level i + 2.
struct BuildingServiceStatUpgradesDefinition {
    std::vector<BuildingServiceStatUpgradeDefinition> Upgrades;
};
void from_json(const Quarrowe::Common::Backend::Json& j, BuildingServiceStatUpgradeDefinition& value);
void from_json(const Quarrowe::Common::Backend::Json& j, BuildingServiceStatUpgradesDefinition& value);

// What the residential and service buildings' rows share: their look, name, quality, footprint and
// the offer that sells them.
class CityBuildingDefinitionBase : public DefinitionBase, public IStringKeyDefinition, public IPreviewSpriteDefinition {
public:
    // The shared columns in table order, then the row's own.
    template <class... Own>
    static constexpr auto BuildingColumns(Own... own) {
        using Self = CityBuildingDefinitionBase;
        return std::tuple{PrimaryKeyColumn("id", &Self::IdRaw),
                          MapColumn("asset_name", &Self::AssetName),
                          MapColumn("name_loca_key", &Self::NameLocaKey),
                          MapColumn("quality", &Self::QualityRaw),
                          MapColumn("size", &Self::SizeRaw),
                          MapColumn("regular_content_offer_id", &Self::RegularContentOfferIdRaw),
                          own...};
    }

    std::string IdRaw;
    std::string AssetName;
    std::string NameLocaKey;
    std::string QualityRaw;
    std::string SizeRaw;
    std::string RegularContentOfferIdRaw;

    const Game::Model::Identifiers::BuildingQualityId& Quality() const;
    const Game::Model::Identifiers::RegularContentOfferId& RegularContentOfferId() const;
    // Parsed once; every read returns the same object.
    const BuildingSizeDefinition& Size() const;

    std::string Key() const override { return IdRaw; }
    std::string PreviewSpriteId() const override { return AssetName; }

private:
    mutable std::optional<Game::Model::Identifiers::BuildingQualityId> _quality;
    mutable std::optional<Game::Model::Identifiers::RegularContentOfferId> _offerId;
    mutable std::optional<BuildingSizeDefinition> _size;
};

template <class IdType>
class CityBuildingDefinition : public CityBuildingDefinitionBase {
public:
    const IdType& Id() const { return CachedColumns::CachedId(_id, IdRaw); }

private:
    mutable std::optional<IdType> _id;
};

// What the residential and service stat rows share: their id, category and era.
template <class IdType, class CategoryIdType>
class CityBuildingStatDefinition : public DefinitionBase, public IStringKeyDefinition {
public:
    // The shared columns in table order, then the row's own.
    template <class... Own>
    static constexpr auto StatColumns(Own... own) {
        using Self = CityBuildingStatDefinition;
        return std::tuple{PrimaryKeyColumn("id", &Self::IdRaw), MapColumn("category", &Self::CategoryIdRaw),
                          MapColumn("era_id", &Self::EraId), own...};
    }

    std::string IdRaw;
    std::int32_t CategoryIdRaw = 0;
    std::string EraId;

    const IdType& Id() const { return CachedColumns::CachedId(_id, IdRaw); }
    const CategoryIdType& CategoryId() const {
        if (!_categoryId) _categoryId = CategoryIdType(CategoryIdRaw);
        return *_categoryId;
    }
    const Game::Model::Identifiers::EraId& Era() const { return CachedColumns::CachedId(_era, EraId); }

    std::string Key() const override { return IdRaw; }

private:
    mutable std::optional<IdType> _id;
    mutable std::optional<CategoryIdType> _categoryId;
    mutable std::optional<Game::Model::Identifiers::EraId> _era;
};

class BuildingResidentialDefinition final
    : public CityBuildingDefinition<Game::Model::Identifiers::BuildingResidentialId> {
public:
    QUARROWE_TYPE_NAME(BuildingResidentialDefinition, "Game.Model.City.Definitions.BuildingResidentialDefinition");
    static constexpr std::string_view TableName = "building_residential";
    static constexpr auto Columns() { return BuildingColumns(); }
};

class BuildingResidentialStatDefinition final
    : public CityBuildingStatDefinition<Game::Model::Identifiers::BuildingResidentialStatId,
                                        Game::Model::Identifiers::BuildingResidentialStatCategoryId> {
public:
    QUARROWE_TYPE_NAME(BuildingResidentialStatDefinition,
                       "Game.Model.City.Definitions.BuildingResidentialStatDefinition");
    static constexpr std::string_view TableName = "building_residential_stat";
    static constexpr auto Columns() {
        return StatColumns(MapColumn("start_population", &BuildingResidentialStatDefinition::StartPopulation),
                           MapColumn("max_population", &BuildingResidentialStatDefinition::MaxPopulation));
    }

    std::int32_t StartPopulation = 0;
    std::int32_t MaxPopulation = 0;
};

class BuildingServiceDefinition final : public CityBuildingDefinition<Game::Model::Identifiers::BuildingServiceId> {
public:
    QUARROWE_TYPE_NAME(BuildingServiceDefinition, "Game.Model.City.Definitions.BuildingServiceDefinition");
    static constexpr std::string_view TableName = "building_service";
    static constexpr auto Columns() {
        return BuildingColumns(MapColumn("area_serviced", &BuildingServiceDefinition::AreaServicedRaw));
    }

    std::string AreaServicedRaw;

    // The aura's margin on each side of the footprint, before rotation.
    const BuildingSizeDefinition& AreaServiced() const;

private:
    mutable std::optional<BuildingSizeDefinition> _areaServiced;
};

class BuildingServiceStatDefinition final
    : public CityBuildingStatDefinition<Game::Model::Identifiers::BuildingServiceStatId,
                                        Game::Model::Identifiers::BuildingServiceStatCategoryId> {
public:
    QUARROWE_TYPE_NAME(BuildingServiceStatDefinition, "Game.Model.City.Definitions.BuildingServiceStatDefinition");
    static constexpr std::string_view TableName = "building_service_stat";
    static constexpr auto Columns() {
        return StatColumns(MapColumn("start_aura", &BuildingServiceStatDefinition::StartAura),
                           MapColumn("max_aura", &BuildingServiceStatDefinition::MaxAura),
                           MapColumn("upgrades", &BuildingServiceStatDefinition::UpgradesRaw));
    }

    std::int32_t StartAura = 0;
    std::int32_t MaxAura = 0;
    std::string UpgradesRaw;

    // Parsed once; an empty column is no step.
    const BuildingServiceStatUpgradesDefinition& Upgrades() const;

private:
    mutable std::optional<BuildingServiceStatUpgradesDefinition> _upgrades;
};

class BuildingServiceDefinitionExtensions {
public:
    BuildingServiceDefinitionExtensions() = delete;
    // Footprint and aura together, unrotated: size + 2 * margin on each axis.
    static Grid::GridPoint GetFullAreaServiced(const BuildingServiceDefinition& definition);
};

class BuildingServiceStatDefinitionExtension {
public:
    BuildingServiceStatDefinitionExtension() = delete;
    // The aura at that level: the start aura plus the steps up to it; the start aura alone below
    // level 2 and for a level past the last step.
    static std::int32_t GetAura(const BuildingServiceStatDefinition& stat, std::int32_t upgradesLevel);
    // The step that leads to `level`; IndexOutOfRangeException outside 2 … steps + 1.
    static const BuildingServiceStatUpgradeDefinition& GetUpgrade(const BuildingServiceStatDefinition& stat,
                                                                  std::int32_t level);
    static std::int32_t GetMaxUpgradeLevel(const BuildingServiceStatDefinition& stat);
};

} // namespace Definitions
