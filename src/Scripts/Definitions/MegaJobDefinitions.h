/*
 * Maps three tables to row types and declares a region query over a fourth. In a row type,
 * Columns() pairs column names with public members, and those members hold the values as loaded.
 * Typed getters convert the text members on first use and keep the result in private mutable
 * optionals, so changing a raw member after that has no effect on its getter. Slot rows point at
 * their job through MegaJobIdRaw; jobs hold no list of their slots.
 */
#pragma once
// Rows of the mega-job tables beside "mega_job_locomotive" (whose row the unlock engine also reads,
// in UnlockableContentDefinitions.h): the locomotive slots, and the wagon mega jobs with their slots.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "Scripts/Definitions/DefinitionBase.h"
#include "Scripts/Definitions/DefinitionColumns.h"
#include "Scripts/Definitions/JobDefinition.h"
#include "Scripts/Definitions/UnlockableContentDefinitions.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/ValueObjects/ItemCollectionVO.h"

namespace Definitions {

// A forward declaration is enough here, since the query takes GameDefinitions by reference only;
// code that calls into it needs the full header.
class GameDefinitions;

// One slot of a locomotive mega job. Several rows may carry the same mega_job_id, while the row's
// own id is the key.
class MegaJobLocomotiveSlotDefinition final : public DefinitionBase, public IStringKeyDefinition {
public:
    QUARROWE_TYPE_NAME(MegaJobLocomotiveSlotDefinition, "Definitions.MegaJobLocomotiveSlotDefinition");
    static constexpr std::string_view TableName = "mega_job_locomotive_slot";
    // The strings are the column names in the table and must match it exactly. A new member stays
    // at its default until it is listed here.
    static constexpr auto Columns() {
        return std::tuple{PrimaryKeyColumn("id", &MegaJobLocomotiveSlotDefinition::IdRaw),
                          MapColumn("mega_job_id", &MegaJobLocomotiveSlotDefinition::MegaJobIdRaw),
                          MapColumn("train_condition", &MegaJobLocomotiveSlotDefinition::TrainConditionRaw)};
    }

    std::string IdRaw;
    std::string MegaJobIdRaw;
    // Source text of TrainConditions(); it is kept unparsed so that loading the table does not pay
    // for conditions that are not read.
    std::string TrainConditionRaw;

    const Game::Model::Identifiers::MegaJobIdentifiers::LocomotiveMegaJobSlotId& Id() const;
    // The method has the same name as its return type, so inside this class the type has to be
    // written with its namespace.
    const Game::Model::Identifiers::MegaJobIdentifiers::LocomotiveMegaJobId& LocomotiveMegaJobId() const;
    // Parsed once; an empty column is no condition.
    const std::vector<TrainCondition>& TrainConditions() const;

    // Uses the raw text, so looking up a key does not fill the typed id cache.
    std::string Key() const override { return IdRaw; }

private:
    // Mutable because the const getters fill these on first use. An unset optional means "not
    // converted yet", not "column empty".
    mutable std::optional<Game::Model::Identifiers::MegaJobIdentifiers::LocomotiveMegaJobSlotId> _id;
    mutable std::optional<Game::Model::Identifiers::MegaJobIdentifiers::LocomotiveMegaJobId> _megaJobId;
    mutable std::optional<std::vector<TrainCondition>> _trainConditions;
};

// A wagon mega job with its costs, reward and links to an era, a location, locomotives and unlock
// keys. The links are stored as ids only, and this type does not check that their targets exist.
class MegaJobWagonDefinition final : public DefinitionBase, public IStringKeyDefinition {
public:
    QUARROWE_TYPE_NAME(MegaJobWagonDefinition, "Definitions.MegaJobWagonDefinition");
    static constexpr std::string_view TableName = "mega_job_wagon";
    static constexpr auto Columns() {
        return std::tuple{PrimaryKeyColumn("id", &MegaJobWagonDefinition::IdRaw),
                          MapColumn("travel_time", &MegaJobWagonDefinition::TravelTime),
                          MapColumn("fuel_cost", &MegaJobWagonDefinition::FuelCost),
                          MapColumn("speed_up_fuel_cost", &MegaJobWagonDefinition::SpeedUpFuelCost),
                          MapColumn("era_id", &MegaJobWagonDefinition::EraIdRaw),
                          MapColumn("era_order", &MegaJobWagonDefinition::EraOrder),
                          MapColumn("min_capacity", &MegaJobWagonDefinition::MinCapacity),
                          MapColumn("reward", &MegaJobWagonDefinition::RewardJson),
                          MapColumn("name_loca_key", &MegaJobWagonDefinition::NameLocaKey),
                          MapColumn("story_loca_key", &MegaJobWagonDefinition::StoryLocaKey),
                          MapColumn("locomotive_ids", &MegaJobWagonDefinition::LocomotiveIdsRaw),
                          MapColumn("location_id", &MegaJobWagonDefinition::LocationIdRaw),
                          MapColumn("unlock_by_keys", &MegaJobWagonDefinition::UnlockByKeysRaw)};
    }

    std::string IdRaw;
    // The integer columns start at 0, so a row built in code without them still holds defined
    // values.
    std::int32_t TravelTime = 0;
    std::int32_t FuelCost = 0;
    std::int32_t SpeedUpFuelCost = 0;
    std::string EraIdRaw;
    std::int32_t EraOrder = 0;
    std::int32_t MinCapacity = 0;
    // Price text that Reward() parses; a malformed text therefore goes unnoticed by this type
    // until the reward is first read.
    std::string RewardJson;
    std::string NameLocaKey;
    std::string StoryLocaKey;
    // Locomotive ids joined by ";", split by LocomotiveIds() in the order written, with duplicates
    // kept.
    std::string LocomotiveIdsRaw;
    std::string LocationIdRaw;
    std::string UnlockByKeysRaw;

    const Game::Model::Identifiers::MegaJobIdentifiers::WagonMegaJobId& Id() const;
    const Game::Model::Identifiers::EraId& EraId() const;
    // Returns the concrete collection rather than a price interface. The reference points into
    // this row, so it must not outlive it.
    const Game::Model::ValueObjects::ItemCollectionVO& Reward() const;
    const std::vector<Game::Model::Identifiers::LocomotiveId>& LocomotiveIds() const;
    const Game::Model::Identifiers::LocationId& LocationId() const;
    const std::vector<Game::Model::Identifiers::UnlockKeyId>& UnlockByKeys() const;

    std::string Key() const override { return IdRaw; }

private:
    mutable std::optional<Game::Model::Identifiers::MegaJobIdentifiers::WagonMegaJobId> _id;
    mutable std::optional<Game::Model::Identifiers::EraId> _eraId;
    mutable std::optional<Game::Model::ValueObjects::ItemCollectionVO> _reward;
    // The optional around the list separates a list not parsed yet from one parsed to no entries,
    // so an empty result is not parsed again.
    mutable std::optional<std::vector<Game::Model::Identifiers::LocomotiveId>> _locomotiveIds;
    mutable std::optional<Game::Model::Identifiers::LocationId> _locationId;
    mutable std::optional<std::vector<Game::Model::Identifiers::UnlockKeyId>> _unlockByKeys;
};

// One slot of a wagon mega job: a wagon category and an amount for it. MegaJobId() has the same
// type as MegaJobWagonDefinition::Id(), so the two can be compared directly to find the slots of a
// job.
class MegaJobWagonSlotDefinition final : public DefinitionBase, public IStringKeyDefinition {
public:
    QUARROWE_TYPE_NAME(MegaJobWagonSlotDefinition, "Definitions.MegaJobWagonSlotDefinition");
    static constexpr std::string_view TableName = "mega_job_wagon_slot";
    static constexpr auto Columns() {
        return std::tuple{PrimaryKeyColumn("id", &MegaJobWagonSlotDefinition::IdRaw),
                          MapColumn("mega_job_id", &MegaJobWagonSlotDefinition::MegaJobIdRaw),
                          MapColumn("wagon_category_id", &MegaJobWagonSlotDefinition::CategoryIdRaw),
                          MapColumn("wagon_max_amount", &MegaJobWagonSlotDefinition::WagonMaxAmount)};
    }

    std::string IdRaw;
    std::string MegaJobIdRaw;
    std::string CategoryIdRaw;
    // Stored per slot, so two slots of one job can carry different amounts.
    std::int32_t WagonMaxAmount = 0;

    const Game::Model::Identifiers::MegaJobIdentifiers::WagonMegaJobSlotId& Id() const;
    const Game::Model::Identifiers::MegaJobIdentifiers::WagonMegaJobId& MegaJobId() const;
    const Game::Model::Identifiers::WagonCategoryId& WagonCategoryId() const;

    std::string Key() const override { return IdRaw; }

private:
    mutable std::optional<Game::Model::Identifiers::MegaJobIdentifiers::WagonMegaJobSlotId> _id;
    mutable std::optional<Game::Model::Identifiers::MegaJobIdentifiers::WagonMegaJobId> _megaJobId;
    mutable std::optional<Game::Model::Identifiers::WagonCategoryId> _categoryId;
};

class MegaJobLocomotiveExtension {
public:
    // Deleted because the type only groups static functions and has no state to construct.
    MegaJobLocomotiveExtension() = delete;
    // The mega-job rows whose location lies in the region, in table order.
    static std::vector<std::shared_ptr<const LocomotiveMegaJobDefinition>> GetMegaJobLocomotiveDefinitionsByRegionId(
        GameDefinitions& definitions, const Game::Model::Identifiers::RegionId& regionId);
};

} // namespace Definitions
