#pragma once
// A row of the table "event_run": one scheduled run of a live event, with its phase lengths and
// the factories, locations, vehicles, market and event pass that belong to it. List columns are
// split on ';' with every entry kept as it is (an empty entry is an id of empty text); the sets
// keep the order of first appearance.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include <tsl/ordered_set.h>

#include "Scripts/Definitions/DefinitionBase.h"
#include "Scripts/Definitions/DefinitionColumns.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/ValueObjects/ItemCollectionVO.h"
#include "System/DateTime.h"

namespace Definitions {

class EventRunDefinition final : public DefinitionBase, public IStringKeyDefinition {
public:
    template <class Id>
    using IdSet = tsl::ordered_set<Id>;

    QUARROWE_TYPE_NAME(EventRunDefinition, "Definitions.EventRunDefinition");
    static constexpr std::string_view TableName = "event_run";
    static constexpr auto Columns() {
        return std::tuple{PrimaryKeyColumn("id", &EventRunDefinition::IdRaw),
                          MapColumn("event_id", &EventRunDefinition::EventIdRaw),
                          MapColumn("region_id", &EventRunDefinition::RegionIdRaw),
                          MapColumn("prepare_duration", &EventRunDefinition::PrepareDuration),
                          MapColumn("active_duration", &EventRunDefinition::ActiveDuration),
                          MapColumn("expiry_duration", &EventRunDefinition::ExpiryDuration),
                          MapColumn("name_loca_key", &EventRunDefinition::NameLocaKey),
                          MapColumn("desc_loca_key", &EventRunDefinition::DescLocaKey),
                          MapColumn("expiry_desc_loca_key", &EventRunDefinition::ExpiryLocaKey),
                          MapColumn("hub_sprite_id", &EventRunDefinition::HubSpriteId),
                          MapColumn("map_sprite_id", &EventRunDefinition::MapSpriteId),
                          MapColumn("market_ids", &EventRunDefinition::MarketIdsRaw),
                          MapColumn("rewards", &EventRunDefinition::RewardJson),
                          MapColumn("activate_at", &EventRunDefinition::ActivateAtRaw),
                          MapColumn("event_pass_id", &EventRunDefinition::EventPassIdRaw),
                          MapColumn("unlock_by_keys", &EventRunDefinition::UnlockByKeysRaw),
                          MapColumn("factory_ids", &EventRunDefinition::FactoryIdsRaw),
                          MapColumn("location_ids", &EventRunDefinition::LocationIdsRaw),
                          MapColumn("locomotive_ids", &EventRunDefinition::LocomotiveIdsRaw),
                          MapColumn("passenger_train_ids", &EventRunDefinition::PassengerTrainIdsRaw),
                          MapColumn("mega_job_locomotive_ids", &EventRunDefinition::MegaJobLocomotiveIdsRaw),
                          MapColumn("mega_job_wagon_ids", &EventRunDefinition::MegaJobWagonIdsRaw),
                          MapColumn("market_currency", &EventRunDefinition::MarketCurrencyMaterialsRaw)};
    }

    std::string IdRaw;
    std::string EventIdRaw;
    std::string RegionIdRaw;
    // Seconds of each phase.
    std::int32_t PrepareDuration = 0;
    std::int32_t ActiveDuration = 0;
    std::int32_t ExpiryDuration = 0;
    std::string NameLocaKey;
    std::string DescLocaKey;
    std::string ExpiryLocaKey;
    std::string HubSpriteId;
    std::string MapSpriteId;
    std::string MarketIdsRaw;
    std::string RewardJson;
    // When the schedule starts the run; NULL or empty: only an unlock key starts it.
    std::optional<std::string> ActivateAtRaw;
    std::string EventPassIdRaw;
    std::string UnlockByKeysRaw;
    std::string FactoryIdsRaw;
    std::string LocationIdsRaw;
    std::string LocomotiveIdsRaw;
    std::string PassengerTrainIdsRaw;
    std::string MegaJobLocomotiveIdsRaw;
    std::string MegaJobWagonIdsRaw;
    std::string MarketCurrencyMaterialsRaw;

    const Game::Model::Identifiers::EventRunId& Id() const;
    const Game::Model::Identifiers::EventId& EventId() const;
    // None, with the error logged on every read, when region_id is empty.
    std::optional<Game::Model::Identifiers::RegionId> RegionId() const;
    // One market of the whole text; none when it is empty.
    const std::optional<Game::Model::Identifiers::MarketId>& MarketIds() const;
    // Read once; an empty column grants nothing.
    const Game::Model::ValueObjects::ItemCollectionVO& Reward() const;
    // Read once; FormatException for a text that is not a date-time.
    const std::optional<System::DateTime>& ActivateAt() const;
    const Game::Model::Identifiers::EventPassId& EventPassId() const;
    const std::vector<Game::Model::Identifiers::UnlockKeyId>& UnlockByKeys() const;
    const IdSet<Game::Model::Identifiers::FactoryId>& FactoryIds() const;
    const IdSet<Game::Model::Identifiers::LocationId>& LocationIds() const;
    const IdSet<Game::Model::Identifiers::LocomotiveId>& LocomotiveIds() const;
    const IdSet<Game::Model::Identifiers::PassengerTrainId>& PassengerTrainIds() const;
    const IdSet<Game::Model::Identifiers::MegaJobIdentifiers::LocomotiveMegaJobId>& MegaJobLocomotiveIds() const;
    const IdSet<Game::Model::Identifiers::MegaJobIdentifiers::WagonMegaJobId>& MegaJobWagonIds() const;
    const std::vector<Game::Model::Identifiers::MaterialId>& MarketCurrencyMaterialIds() const;

    std::string Key() const override { return IdRaw; }

private:
    mutable std::optional<Game::Model::Identifiers::EventRunId> _id;
    mutable std::optional<Game::Model::Identifiers::EventId> _eventId;
    mutable std::optional<std::optional<Game::Model::Identifiers::MarketId>> _marketIds;
    mutable std::optional<Game::Model::ValueObjects::ItemCollectionVO> _reward;
    mutable std::optional<std::optional<System::DateTime>> _activateAt;
    mutable std::optional<Game::Model::Identifiers::EventPassId> _eventPassId;
    mutable std::optional<std::vector<Game::Model::Identifiers::UnlockKeyId>> _unlockByKeys;
    mutable std::optional<IdSet<Game::Model::Identifiers::FactoryId>> _factoryIds;
    mutable std::optional<IdSet<Game::Model::Identifiers::LocationId>> _locationIds;
    mutable std::optional<IdSet<Game::Model::Identifiers::LocomotiveId>> _locomotiveIds;
    mutable std::optional<IdSet<Game::Model::Identifiers::PassengerTrainId>> _passengerTrainIds;
    mutable std::optional<IdSet<Game::Model::Identifiers::MegaJobIdentifiers::LocomotiveMegaJobId>>
        _megaJobLocomotiveIds;
    mutable std::optional<IdSet<Game::Model::Identifiers::MegaJobIdentifiers::WagonMegaJobId>> _megaJobWagonIds;
    mutable std::optional<std::vector<Game::Model::Identifiers::MaterialId>> _marketCurrency;
};

} // namespace Definitions
