/*
 * Offers the raw text columns of an event run row as typed ids, sets, dates and rewards. Apart
 * from RegionId, the accessors convert on the first call, keep the result in a mutable optional on
 * the row and return a reference to it. The raw columns therefore have to be filled before the
 * first read, since a later change to them does not reach a value already cached. A reference
 * stays usable only as long as the row does.
 */
#include "Scripts/Definitions/EventRunDefinition.h"

#include "Quarrowe.Common.Logger/Log.h"
#include "Quarrowe.Common.Utils/FormatExtensions.h"
#include "Scripts/Definitions/DefinitionCachedColumns.h"
#include "Scripts/Definitions/DefinitionUtils.h"
#include "System/Exception.h"

namespace Definitions {

using namespace Game::Model::Identifiers;

namespace {

// Repeated ids collapse to their first place: "a;b;a" gives a, b. An empty column stores an empty
// set, which still counts as read, so it is not split again.
template <class Id>
const EventRunDefinition::IdSet<Id>& CachedSet(std::optional<EventRunDefinition::IdSet<Id>>& cache,
                                               const std::string& raw) {
    if (!cache) {
        EventRunDefinition::IdSet<Id> ids;
        for (auto& text : DefinitionUtils::ParseStrings(raw, ';')) ids.insert(Id(std::move(text)));
        cache = std::move(ids);
    }
    return *cache;
}

} // namespace

const EventRunId& EventRunDefinition::Id() const { return CachedColumns::CachedId(_id, IdRaw); }

const EventId& EventRunDefinition::EventId() const { return CachedColumns::CachedId(_eventId, EventIdRaw); }

std::optional<RegionId> EventRunDefinition::RegionId() const {
    if (RegionIdRaw.empty()) {
        Log::Error("Definition Error! EventRunDefinition " + IdRaw + " - region_id is null or empty!");
        return std::nullopt;
    }
    // Inside this class the plain name RegionId means the method, so the id type needs its full
    // name.
    return Game::Model::Identifiers::RegionId(RegionIdRaw);
}

const std::optional<MarketId>& EventRunDefinition::MarketIds() const {
    // The outer optional says whether the column was read, the inner one whether it names a
    // market. The text is not split, so "a;b" becomes a single id "a;b".
    if (!_marketIds) _marketIds = MarketIdsRaw.empty() ? std::nullopt : std::optional<MarketId>(MarketId(MarketIdsRaw));
    return *_marketIds;
}

const Game::Model::ValueObjects::ItemCollectionVO& EventRunDefinition::Reward() const {
    // Has to run before the return, which dereferences _reward and relies on this call having
    // filled it.
    CachedColumns::CachedPrice(_reward, RewardJson);
    return *_reward;
}

const std::optional<System::DateTime>& EventRunDefinition::ActivateAt() const {
    if (!_activateAt) {
        if (!ActivateAtRaw || ActivateAtRaw->empty()) {
            // The typed empty optional marks the column as read without a date. Assigning
            // std::nullopt would clear the outer optional instead, and the return below would
            // dereference an empty cache.
            _activateAt = std::optional<System::DateTime>();
        } else {
            System::DateTime time;
            // The cache is assigned only after a successful parse, so a malformed date throws on
            // each read, not just the first.
            if (!Quarrowe::Common::Utils::FormatExtensions::TryParseDateTime(*ActivateAtRaw, time))
                throw System::FormatException("activate_at of event run " + IdRaw + " is not a date-time.");
            _activateAt = std::optional<System::DateTime>(time);
        }
    }
    return *_activateAt;
}

const EventPassId& EventRunDefinition::EventPassId() const {
    return CachedColumns::CachedId(_eventPassId, EventPassIdRaw);
}

const std::vector<UnlockKeyId>& EventRunDefinition::UnlockByKeys() const {
    if (!_unlockByKeys) _unlockByKeys = DefinitionUtils::ParseUnlockKeys(UnlockByKeysRaw);
    return *_unlockByKeys;
}

const EventRunDefinition::IdSet<FactoryId>& EventRunDefinition::FactoryIds() const {
    return CachedSet(_factoryIds, FactoryIdsRaw);
}

const EventRunDefinition::IdSet<LocationId>& EventRunDefinition::LocationIds() const {
    return CachedSet(_locationIds, LocationIdsRaw);
}

const EventRunDefinition::IdSet<LocomotiveId>& EventRunDefinition::LocomotiveIds() const {
    return CachedSet(_locomotiveIds, LocomotiveIdsRaw);
}

const EventRunDefinition::IdSet<PassengerTrainId>& EventRunDefinition::PassengerTrainIds() const {
    return CachedSet(_passengerTrainIds, PassengerTrainIdsRaw);
}

const EventRunDefinition::IdSet<MegaJobIdentifiers::LocomotiveMegaJobId>& EventRunDefinition::MegaJobLocomotiveIds()
    const {
    return CachedSet(_megaJobLocomotiveIds, MegaJobLocomotiveIdsRaw);
}

const EventRunDefinition::IdSet<MegaJobIdentifiers::WagonMegaJobId>& EventRunDefinition::MegaJobWagonIds() const {
    return CachedSet(_megaJobWagonIds, MegaJobWagonIdsRaw);
}

const std::vector<MaterialId>& EventRunDefinition::MarketCurrencyMaterialIds() const {
    // A plain list, unlike the id sets above: repeated materials stay in it, in column order.
    if (!_marketCurrency) _marketCurrency = DefinitionUtils::ParseMaterialIdsList(MarketCurrencyMaterialsRaw, ';');
    return *_marketCurrency;
}

} // namespace Definitions
