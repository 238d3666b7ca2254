/*
 * Looks up and changes the player's location records in the session data. Id lookups walk the list
 * from the front and stop at the first match, while the region query resolves each record's
 * definition, because the record itself holds no region. The mutators write the record first and
 * then raise LocationChangedEvent, so a handler that reads the model back finds the new state.
 */
#include "Scripts/Game/Model/Location/LocationModel.h"

#include "Quarrowe.Common.Logger/Log.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/LocationDefinition.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Model/Location/LocationModelEvents.h"
#include "System/String.h"

namespace Game::Model::Location {

using namespace Identifiers;

namespace {
constexpr std::string_view LogTag = "LocationModel";
}

std::vector<LocationData> LocationModel::GetLocationsInRegion(const RegionId& regionId, bool onlyEnabled) const {
    std::vector<LocationData> found;
    auto& definitions = Context()->RequireDefinitions();
    for (const LocationData& location : Data().Locations) {
        // Tested before the definition lookup, so a disabled record that is to be left out costs
        // no lookup.
        if (onlyEnabled && !location.Enabled) continue;
        const auto row = definitions.Get<::Definitions::LocationDefinition>(location.DefinitionId.Id());
        if (row->RegionId() == regionId) found.push_back(location);
    }
    return found;
}

// The pointer aims into the vector itself. Don't keep it across UnlockLocation, whose append may
// move the records.
const LocationData* LocationModel::GetLocation(const LocationId& locationId) const {
    for (const LocationData& location : Data().Locations) {
        if (location.DefinitionId == locationId) return &location;
    }
    return nullptr;
}

LocationData* LocationModel::Find(const LocationId& locationId) {
    for (LocationData& location : Data().Locations) {
        if (location.DefinitionId == locationId) return &location;
    }
    return nullptr;
}

void LocationModel::UnlockLocation(const LocationId& locationId) {
    // The new record starts enabled, with the VisualIndex of 1 that its class sets by default.
    Data().Locations.emplace_back(locationId, Context()->ServerTime(), true);
    TriggerEvent(LocationModelEvents::LocationChangedEvent{locationId});
}

void LocationModel::LockLocation(const LocationId& locationId) {
    LocationData* location = Find(locationId);
    if (location == nullptr) {
        Log::Error("You cant disable location! Location not found! LocationId:" + locationId.Id(), LogTag);
        return;
    }
    // The record stays in the list, so its UnlockedAt and VisualIndex are kept and GetLocation
    // still finds it.
    location->Enabled = false;
    TriggerEvent(LocationModelEvents::LocationChangedEvent{locationId});
}

void LocationModel::IncrementVisualUpgrade(const LocationId& locationId) {
    LocationData* location = Find(locationId);
    if (location == nullptr) {
        Log::Error(System::String::Format("You cant increment visual upgrade! Location not found! LocationId:{0}",
                                          locationId.Id()),
                   LogTag);
        return;
    }
    // A freshly unlocked location goes from 1 to 2 here; this method sets no upper bound.
    ++location->VisualIndex;
    TriggerEvent(LocationModelEvents::LocationChangedEvent{locationId});
}

} // namespace Game::Model::Location
