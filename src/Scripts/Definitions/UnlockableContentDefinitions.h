#pragma once
// Rows of the lockable tables that the unlock engine and their owners share: the eras and their
// years, the locomotive mega jobs, the two kinds of automation line and the supply depot. Each row
// carries every column of its table: the id and key list the unlock engine reads, and what its
// owner's model and screens read.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "Scripts/Definitions/DefinitionBase.h"
#include "Scripts/Definitions/DefinitionColumns.h"
#include "Scripts/Definitions/FactoryDefinitions.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/ValueObjects/ItemCollectionVO.h"

namespace Definitions {

class EraDefinition final : public DefinitionBase, public IStringKeyDefinition {
public:
    QUARROWE_TYPE_NAME(EraDefinition, "Definitions.EraDefinition");
    static constexpr std::string_view TableName = "era";
    static constexpr auto Columns() {
        return std::tuple{PrimaryKeyColumn("id", &EraDefinition::IdRaw),
                          MapColumn("previous_era_id", &EraDefinition::PreviousEraIdRaw),
                          MapColumn("next_era_id", &EraDefinition::NextEraIdRaw),
                          MapColumn("name_loca_key", &EraDefinition::NameLocaKey),
                          MapColumn("year_loca_key", &EraDefinition::YearLocaKey),
                          MapColumn("sprite_id", &EraDefinition::SpriteId),
                          MapColumn("fuel_cost_coefficient", &EraDefinition::FuelCostCoefficient),
                          MapColumn("unlock_by_keys", &EraDefinition::UnlockByKeysRaw),
                          MapColumn("rewards", &EraDefinition::RewardJson),
                          MapColumn("req_map_point", &EraDefinition::RequiredMapPoints),
                          MapColumn("map_asset", &EraDefinition::MapAsset),
                          MapColumn("is_available", &EraDefinition::IsAvailable),
                          MapColumn("req_cargo_automations", &EraDefinition::RequiredCargoAutomations),
                          MapColumn("req_passenger_automations", &EraDefinition::RequiredPassengerAutomations),
                          MapColumn("cars", &EraDefinition::CarsJson)};
    }

    std::string IdRaw;
    std::optional<std::string> PreviousEraIdRaw;
    // NULL on the last era: the chain of next ids orders the eras.
    std::optional<std::string> NextEraIdRaw;
    std::string NameLocaKey;
    std::string YearLocaKey;
    std::string SpriteId;
    // Multiplies the fuel price of a cargo automation line's speed-up while the era is current.
    float FuelCostCoefficient = 1.0f;
    std::string UnlockByKeysRaw;
    std::string RewardJson;
    std::int32_t RequiredMapPoints = 0;
    std::string MapAsset;
    // A released era; otherwise the map only tells that it is coming.
    bool IsAvailable = false;
    std::int32_t RequiredCargoAutomations = 0;
    std::int32_t RequiredPassengerAutomations = 0;
    std::string CarsJson;

    const Game::Model::Identifiers::EraId& Id() const;
    // None for a NULL column.
    std::optional<Game::Model::Identifiers::EraId> PreviousEraId() const;
    std::optional<Game::Model::Identifiers::EraId> NextEraId() const;
    // Empty for an empty column.
    const std::vector<Game::Model::Identifiers::UnlockKeyId>& UnlockByKeys() const;
    // Read once; an empty column grants nothing.
    const Game::Model::ValueObjects::ItemCollectionVO& Reward() const;
    // The JSON array of car ids, read once; empty for an empty column.
    const std::vector<Game::Model::Identifiers::CarId>& Cars() const;
    const std::string& PreviewSpriteId() const { return SpriteId; }

    std::string Key() const override { return IdRaw; }

private:
    mutable std::optional<Game::Model::Identifiers::EraId> _id;
    mutable std::optional<std::vector<Game::Model::Identifiers::UnlockKeyId>> _unlockByKeys;
    mutable std::optional<Game::Model::ValueObjects::ItemCollectionVO> _reward;
    mutable std::optional<std::vector<Game::Model::Identifiers::CarId>> _cars;
};

// A row of "era_year": one in-game year of an era, in one order that runs through all eras.
class EraYearDefinition final : public DefinitionBase, public IStringKeyDefinition {
public:
    QUARROWE_TYPE_NAME(EraYearDefinition, "Definitions.EraYearDefinition");
    static constexpr std::string_view TableName = "era_year";
    static constexpr auto Columns() {
        return std::tuple{PrimaryKeyColumn("id", &EraYearDefinition::IdRaw),
                          MapColumn("era_id", &EraYearDefinition::EraName),
                          MapColumn("name_loca_key", &EraYearDefinition::NameLocaKey),
                          MapColumn("next_id", &EraYearDefinition::NextIdRaw),
                          MapColumn("sorting", &EraYearDefinition::EraOrder),
                          MapColumn("recipe_coefficient", &EraYearDefinition::RecipeCoefficient)};
    }

    std::string IdRaw;
    // The era's id as plain text.
    std::string EraName;
    std::string NameLocaKey;
    std::string NextIdRaw;
    // Position of the year in the order through all eras.
    std::int32_t EraOrder = 0;
    // Multiplies event-factory recipe amounts while the year is current.
    float RecipeCoefficient = 1.0f;

    const Game::Model::Identifiers::EraYearId& Id() const;
    const Game::Model::Identifiers::EraId& EraId() const;
    // The year that follows; an id of empty text when the column is empty.
    const Game::Model::Identifiers::EraYearId& NextEraId() const;

    std::string Key() const override { return IdRaw; }

private:
    mutable std::optional<Game::Model::Identifiers::EraYearId> _id;
    mutable std::optional<Game::Model::Identifiers::EraId> _eraId;
    mutable std::optional<Game::Model::Identifiers::EraYearId> _nextId;
};

// A row of "mega_job_locomotive". The per-slot costs, the durability cost and the minimum power of
// a held mega job are the backend's (the held record's); the client never reads these columns.
class LocomotiveMegaJobDefinition final : public DefinitionBase, public IStringKeyDefinition {
public:
    QUARROWE_TYPE_NAME(LocomotiveMegaJobDefinition, "Definitions.LocomotiveMegaJobDefinition");
    static constexpr std::string_view TableName = "mega_job_locomotive";
    static constexpr auto Columns() {
        return std::tuple{
            PrimaryKeyColumn("id", &LocomotiveMegaJobDefinition::IdRaw),
            MapColumn("distance", &LocomotiveMegaJobDefinition::Distance),
            MapColumn("fuel_cost_per_slot", &LocomotiveMegaJobDefinition::FuelCostPerSlot),
            MapColumn("speed_up_fuel_cost_per_slot", &LocomotiveMegaJobDefinition::SpeedUpFuelCostPerSlot),
            MapColumn("durability_cost", &LocomotiveMegaJobDefinition::DurabilityCost),
            MapColumn("era_id", &LocomotiveMegaJobDefinition::EraIdRaw),
            MapColumn("era_order", &LocomotiveMegaJobDefinition::EraOrder),
            MapColumn("min_power", &LocomotiveMegaJobDefinition::MinPower),
            MapColumn("reward", &LocomotiveMegaJobDefinition::RewardsJson),
            MapColumn("contract_partner_asset", &LocomotiveMegaJobDefinition::ContractPartnerAssetRaw),
            MapColumn("name_loca_key", &LocomotiveMegaJobDefinition::NameLocaKey),
            MapColumn("story_loca_key", &LocomotiveMegaJobDefinition::StoryLocaKey),
            MapColumn("speech_group_id", &LocomotiveMegaJobDefinition::SpeechGroupIdRaw),
            MapColumn("wagon_ids", &LocomotiveMegaJobDefinition::WagonIdsRaw),
            MapColumn("cargo_asset_id", &LocomotiveMegaJobDefinition::CargoAssetIdRaw),
            MapColumn("location_id", &LocomotiveMegaJobDefinition::LocationIdRaw),
            MapColumn("unlock_by_keys", &LocomotiveMegaJobDefinition::UnlockByKeysRaw)};
    }

    std::string IdRaw;
    std::int32_t Distance = 0;
    std::int32_t FuelCostPerSlot = 0;
    std::int32_t SpeedUpFuelCostPerSlot = 0;
    std::int32_t DurabilityCost = 0;
    std::string EraIdRaw;
    std::int32_t EraOrder = 0;
    std::int32_t MinPower = 0;
    std::string RewardsJson;
    std::string ContractPartnerAssetRaw;
    std::string NameLocaKey;
    std::string StoryLocaKey;
    std::optional<std::string> SpeechGroupIdRaw;
    std::string WagonIdsRaw;
    std::string CargoAssetIdRaw;
    std::string LocationIdRaw;
    std::string UnlockByKeysRaw;

    const Game::Model::Identifiers::MegaJobIdentifiers::LocomotiveMegaJobId& Id() const;
    const Game::Model::Identifiers::EraId& EraId() const;
    // Parsed once; an empty column is an empty list.
    const Game::Model::ValueObjects::ItemCollectionVO& Rewards() const;
    // None when the column is empty or NULL.
    const Game::Model::Identifiers::SpeechGroupId& SpeechGroupId() const;
    const std::vector<Game::Model::Identifiers::WagonId>& WagonIds() const;
    const Game::Model::Identifiers::MaterialId& CargoAssetId() const;
    const Game::Model::Identifiers::LocationId& LocationId() const;
    // Empty for an empty column.
    const std::vector<Game::Model::Identifiers::UnlockKeyId>& UnlockByKeys() const;

    std::string Key() const override { return IdRaw; }

private:
    mutable std::optional<Game::Model::Identifiers::MegaJobIdentifiers::LocomotiveMegaJobId> _id;
    mutable std::optional<Game::Model::Identifiers::EraId> _eraId;
    mutable std::optional<Game::Model::ValueObjects::ItemCollectionVO> _rewards;
    mutable std::optional<Game::Model::Identifiers::SpeechGroupId> _speechGroupId;
    mutable std::optional<std::vector<Game::Model::Identifiers::WagonId>> _wagonIds;
    mutable std::optional<Game::Model::Identifiers::MaterialId> _cargoAssetId;
    mutable std::optional<Game::Model::Identifiers::LocationId> _locationId;
    mutable std::optional<std::vector<Game::Model::Identifiers::UnlockKeyId>> _unlockByKeys;
};
using MegaJobLocomotiveDefinition = LocomotiveMegaJobDefinition;

class CargoAutomationLineDefinition final : public DefinitionBase, public IStringKeyDefinition {
public:
    QUARROWE_TYPE_NAME(CargoAutomationLineDefinition, "Definitions.CargoAutomationLineDefinition");
    static constexpr std::string_view TableName = "cargo_automation_line";
    static constexpr auto Columns() {
        return std::tuple{PrimaryKeyColumn("id", &CargoAutomationLineDefinition::IdRaw),
                          MapColumn("income_material_id", &CargoAutomationLineDefinition::IncomeMaterialRaw),
                          MapColumn("travel_time", &CargoAutomationLineDefinition::TravelTime),
                          MapColumn("base_speed_up_fuel_cost", &CargoAutomationLineDefinition::BaseSpeedUpFuelCost),
                          MapColumn("name_loca_key", &CargoAutomationLineDefinition::NameLocaKey),
                          MapColumn("sprite_id", &CargoAutomationLineDefinition::SpriteId),
                          MapColumn("sort", &CargoAutomationLineDefinition::Sort),
                          MapColumn("first_time_reward", &CargoAutomationLineDefinition::FirstTimeRewardRaw),
                          MapColumn("unlock_by_keys", &CargoAutomationLineDefinition::UnlockByKeysRaw)};
    }

    std::string IdRaw;
    std::string IncomeMaterialRaw;
    // Seconds of one cycle.
    std::int32_t TravelTime = 0;
    std::int32_t BaseSpeedUpFuelCost = 0;
    std::string NameLocaKey;
    std::string SpriteId;
    // Display and storage order.
    std::int32_t Sort = 0;
    std::string FirstTimeRewardRaw;
    std::string UnlockByKeysRaw;

    const Game::Model::Identifiers::CargoAutomationLineId& Id() const;
    const Game::Model::Identifiers::MaterialId& IncomeMaterial() const;
    // None (an absent list) for an empty column.
    const Game::Model::ValueObjects::ItemCollectionVO& FirstTimeReward() const;
    // Empty for an empty column.
    const std::vector<Game::Model::Identifiers::UnlockKeyId>& UnlockByKeys() const;
    const std::string& PreviewSpriteId() const { return SpriteId; }

    std::string Key() const override { return IdRaw; }

private:
    mutable std::optional<Game::Model::Identifiers::CargoAutomationLineId> _id;
    mutable std::optional<Game::Model::Identifiers::MaterialId> _incomeMaterial;
    mutable std::optional<Game::Model::ValueObjects::ItemCollectionVO> _firstTimeReward;
    mutable std::optional<std::vector<Game::Model::Identifiers::UnlockKeyId>> _unlockByKeys;
};

class PassengerAutomationLineDefinition final : public DefinitionBase, public IStringKeyDefinition {
public:
    QUARROWE_TYPE_NAME(PassengerAutomationLineDefinition, "Definitions.PassengerAutomationLineDefinition");
    static constexpr std::string_view TableName = "passenger_automation_line";
    static constexpr auto Columns() {
        return std::tuple{PrimaryKeyColumn("id", &PassengerAutomationLineDefinition::IdRaw),
                          MapColumn("name_loca_key", &PassengerAutomationLineDefinition::NameLocaKey),
                          MapColumn("sprite_id", &PassengerAutomationLineDefinition::SpriteId),
                          MapColumn("region_id", &PassengerAutomationLineDefinition::RegionIdRaw),
                          MapColumn("sort", &PassengerAutomationLineDefinition::Sort),
                          MapColumn("unlock_by_keys", &PassengerAutomationLineDefinition::UnlockByKeysRaw),
                          MapColumn("first_time_reward", &PassengerAutomationLineDefinition::FirstTimeRewardRaw)};
    }

    std::string IdRaw;
    std::string NameLocaKey;
    std::string SpriteId;
    std::string RegionIdRaw;
    std::int32_t Sort = 0;
    std::string UnlockByKeysRaw;
    std::string FirstTimeRewardRaw;

    const Game::Model::Identifiers::PassengerAutomationLineId& Id() const;
    const Game::Model::Identifiers::RegionId& RegionId() const;
    // Empty for an empty column.
    const std::vector<Game::Model::Identifiers::UnlockKeyId>& UnlockByKeys() const;
    // None (an absent list) for an empty column.
    const Game::Model::ValueObjects::ItemCollectionVO& FirstTimeReward() const;
    const std::string& PreviewSpriteId() const { return SpriteId; }

    std::string Key() const override { return IdRaw; }

private:
    mutable std::optional<Game::Model::Identifiers::PassengerAutomationLineId> _id;
    mutable std::optional<Game::Model::Identifiers::RegionId> _regionId;
    mutable std::optional<std::vector<Game::Model::Identifiers::UnlockKeyId>> _unlockByKeys;
    mutable std::optional<Game::Model::ValueObjects::ItemCollectionVO> _firstTimeReward;
};

class SupplyDepotDefinition final : public DefinitionBase, public IStringKeyDefinition {
public:
    QUARROWE_TYPE_NAME(SupplyDepotDefinition, "Definitions.SupplyDepotDefinition");
    static constexpr std::string_view TableName = "supply_depot";
    static constexpr auto Columns() {
        return std::tuple{PrimaryKeyColumn("id", &SupplyDepotDefinition::IdRaw),
                          MapColumn("unlock_by_keys", &SupplyDepotDefinition::UnlockByKeysRaw)};
    }

    std::string IdRaw;
    std::string UnlockByKeysRaw;

    const Game::Model::Identifiers::SupplyDepotId& Id() const;
    // Empty for an empty column.
    const std::vector<Game::Model::Identifiers::UnlockKeyId>& UnlockByKeys() const;

    std::string Key() const override { return IdRaw; }

private:
    mutable std::optional<Game::Model::Identifiers::SupplyDepotId> _id;
    mutable std::optional<std::vector<Game::Model::Identifiers::UnlockKeyId>> _unlockByKeys;
};

} // namespace Definitions
