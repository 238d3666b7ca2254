/*
 * Answers which regions are unlocked from the session block, and which locations are ready from
 * the definitions and the key model. A region counts as unlocked exactly when the block has an
 * entry for it. UnlockRegion appends such an entry before it raises the event, so a listener that
 * asks finds the region unlocked.
 */
#include "Scripts/Game/Model/Region/RegionModel.h"

#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/LocationDefinition.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Model/Region/RegionModelEvents.h"
#include "Scripts/Game/Model/UnlockKey/IUnlockKeyModel.h"
#include "System/Exception.h"

namespace Game::Model::Region {

using namespace Identifiers;

bool RegionModel::IsRegionUnlocked(const RegionId& regionId) const { return GetRegionData(regionId) != nullptr; }

const RegionData* RegionModel::GetRegionData(const RegionId& regionId) const {
    for (const RegionData& region : Data().Regions) {
        if (region.DefinitionId == regionId) return &region;
    }
    return nullptr;
}

RegionData* RegionModel::GetRegionData(const RegionId& regionId) {
    // The cast to const selects the const overload; without it this method would call itself
    // endlessly.
    return const_cast<RegionData*>(static_cast<const RegionModel&>(*this).GetRegionData(regionId));
}

// Does not ask whether the region itself is unlocked; GetUnlockableLocationIds gets that limit by
// walking the unlocked entries.
std::vector<LocationId> RegionModel::GetUnlockableLocationIdsByRegionId(const RegionId& regionId) const {
    ::Definitions::GameDefinitions* definitions = &Context()->RequireDefinitions();
    const UnlockKey::IUnlockKeyModel* keys = &Context()->Require<UnlockKey::IUnlockKeyModel>();

    std::vector<LocationId> result;
    for (const auto& location :
         ::Definitions::LocationDefinitionExtension::GetLocationDefinitionsByRegion(*definitions, regionId)) {
        // The emptiness test keeps out locations that need no keys, whatever HasAllKeys answers
        // for an empty list.
        if (!location->UnlockByKeys().empty() && keys->HasAllKeys(location->UnlockByKeys()))
            result.push_back(location->Id());
    }
    return result;
}

UnlockableLocations RegionModel::GetUnlockableLocationIds() const {
    UnlockableLocations result;
    for (const RegionData& region : Data().Regions) {
        std::vector<LocationId> locations = GetUnlockableLocationIdsByRegionId(region.DefinitionId);
        if (!locations.empty()) result.try_emplace(region.DefinitionId, std::move(locations));
    }
    return result;
}

void RegionModel::UnlockRegion(const RegionId& regionId) {
    // No search for an existing entry is made: RegionUnlockCommand::Validate does that. The vector
    // may reallocate here, so a RegionData pointer obtained earlier must not be used afterwards.
    Data().Regions.emplace_back(regionId, Context()->ServerTime());
    TriggerEvent(RegionModelEvents::RegionChangedEvent{});
}

} // namespace Game::Model::Region
