/*
 * Keeps the counts of pending stages in a plain list searched by location id. An entry is made by
 * the first increment and is not erased when its count falls to zero, so a later increment finds
 * and reuses it. Both mutators raise the changed event after the count is written.
 */
#include "Scripts/Game/Model/LocationVisualUpgrade/LocationVisualUpgradeModel.h"

#include "Quarrowe.Common.Logger/Log.h"
#include "Scripts/Game/Model/LocationVisualUpgrade/LocationVisualUpgradeModelEvents.h"
#include "System/String.h"

namespace Game::Model::LocationVisualUpgrade {

using Identifiers::LocationId;

const LocationVisualUpgradeData* LocationVisualUpgradeModel::GetVisualUpgradeData(const LocationId& locationId) const {
    for (const LocationVisualUpgradeData& upgrade : Data().Upgrades) {
        if (upgrade.DefinitionId == locationId) return &upgrade;
    }
    return nullptr;
}

bool LocationVisualUpgradeModel::HasVisualUpgradeAvailable(const LocationId& locationId) const {
    const LocationVisualUpgradeData* upgrade = GetVisualUpgradeData(locationId);
    // An entry alone is not enough, since one whose stages were all taken remains with a count of
    // 0.
    return upgrade != nullptr && upgrade->Count > 0;
}

void LocationVisualUpgradeModel::IncrementVisualUpgrade(const LocationId& locationId) {
    auto& upgrades = Data().Upgrades;
    LocationVisualUpgradeData* found = nullptr;
    for (LocationVisualUpgradeData& upgrade : upgrades) {
        if (upgrade.DefinitionId == locationId) {
            found = &upgrade;
            break;
        }
    }
    if (found != nullptr) {
        ++found->Count;
    } else {
        // The entry starts at 1 because it already includes the stage being added.
        upgrades.push_back(LocationVisualUpgradeData{locationId, 1});
    }
    TriggerEvent(LocationVisualUpgradeModelEvents::LocationVisualUpgradeChangedEvent{locationId});
}

void LocationVisualUpgradeModel::DecrementVisualUpgrade(const LocationId& locationId) {
    for (LocationVisualUpgradeData& upgrade : Data().Upgrades) {
        // An entry at 0 is passed over and the search goes on, which keeps the count from going
        // negative.
        if (upgrade.DefinitionId == locationId && upgrade.Count > 0) {
            --upgrade.Count;
            TriggerEvent(LocationVisualUpgradeModelEvents::LocationVisualUpgradeChangedEvent{locationId});
            return;
        }
    }
    // Reached when no matching entry had a stage; an id without a value is logged as empty text.
    Log::Error(System::String::Format("You cant decrement visual upgrade! You have 0! LocationId:{0}",
                                      locationId.HasValue() ? locationId.Id() : std::string()),
               LogTag);
}

} // namespace Game::Model::LocationVisualUpgrade
