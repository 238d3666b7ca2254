/*
 * Turns the raw text columns of mega-job rows into typed ids, prices and lists, and finds
 * locomotive mega jobs by region. A getter passes its raw column and its mutable cache to a
 * converter, or fills the cache itself, and returns a reference into that cache, so a raw field
 * must hold its final text before the first read. The region query joins two definition tables
 * through the location id.
 */
#include "Scripts/Definitions/MegaJobDefinitions.h"

#include <algorithm>

#include "Scripts/Definitions/DefinitionCachedColumns.h"
#include "Scripts/Definitions/DefinitionUtils.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/LocationDefinition.h"

namespace Definitions {

using namespace Game::Model::Identifiers;
using namespace Game::Model::Identifiers::MegaJobIdentifiers;
using CachedColumns::CachedId;

const LocomotiveMegaJobSlotId& MegaJobLocomotiveSlotDefinition::Id() const { return CachedId(_id, IdRaw); }
const MegaJobIdentifiers::LocomotiveMegaJobId& MegaJobLocomotiveSlotDefinition::LocomotiveMegaJobId() const {
    return CachedId(_megaJobId, MegaJobIdRaw);
}
const std::vector<TrainCondition>& MegaJobLocomotiveSlotDefinition::TrainConditions() const {
    return CachedTrainConditions(_trainConditions, TrainConditionRaw);
}

const WagonMegaJobId& MegaJobWagonDefinition::Id() const { return CachedId(_id, IdRaw); }
const EraId& MegaJobWagonDefinition::EraId() const { return CachedId(_eraId, EraIdRaw); }
const Game::Model::ValueObjects::ItemCollectionVO& MegaJobWagonDefinition::Reward() const {
    // Called for its effect on _reward; the result is then read from the cache, because this
    // getter promises the concrete ItemCollectionVO.
    CachedColumns::CachedPrice(_reward, RewardJson);
    return *_reward;
}
const std::vector<LocomotiveId>& MegaJobWagonDefinition::LocomotiveIds() const {
    if (!_locomotiveIds) {
        // Built in a local list and moved in at the end, so an exception part-way leaves the cache
        // unset and the next call starts again. The text "a;b" gives two ids in that order.
        std::vector<LocomotiveId> ids;
        for (const std::string& id : DefinitionUtils::ParseStrings(LocomotiveIdsRaw, ';')) ids.emplace_back(id);
        _locomotiveIds = std::move(ids);
    }
    return *_locomotiveIds;
}
const LocationId& MegaJobWagonDefinition::LocationId() const { return CachedId(_locationId, LocationIdRaw); }
const std::vector<UnlockKeyId>& MegaJobWagonDefinition::UnlockByKeys() const {
    if (!_unlockByKeys) _unlockByKeys = DefinitionUtils::ParseUnlockKeys(UnlockByKeysRaw);
    return *_unlockByKeys;
}

const WagonMegaJobSlotId& MegaJobWagonSlotDefinition::Id() const { return CachedId(_id, IdRaw); }
const WagonMegaJobId& MegaJobWagonSlotDefinition::MegaJobId() const { return CachedId(_megaJobId, MegaJobIdRaw); }
const WagonCategoryId& MegaJobWagonSlotDefinition::WagonCategoryId() const {
    return CachedId(_categoryId, CategoryIdRaw);
}

std::vector<std::shared_ptr<const LocomotiveMegaJobDefinition>>
MegaJobLocomotiveExtension::GetMegaJobLocomotiveDefinitionsByRegionId(GameDefinitions& definitions,
                                                                      const RegionId& regionId) {
    std::vector<std::string> locations;
    for (const auto& location : *definitions.Get<LocationDefinition>()) {
        if (location->RegionId() == regionId) locations.push_back(location->IdRaw);
    }
    std::vector<std::shared_ptr<const LocomotiveMegaJobDefinition>> found;
    for (const auto& row : *definitions.Get<LocomotiveMegaJobDefinition>()) {
        // Location ids are compared as raw text, so no typed id is built for the job row. This is
        // a membership test: a row is added at most once, and a region without locations gives an
        // empty list.
        if (std::find(locations.begin(), locations.end(), row->LocationIdRaw) != locations.end()) found.push_back(row);
    }
    return found;
}

} // namespace Definitions
