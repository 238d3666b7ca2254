#pragma once
// The "location" block: the unlocked locations, each enabled or disabled, with its scenery stage.
#include <cstdint>
#include <vector>

#include "Quarrowe.Common.Backend/Json/BackendJson.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "System/DateTime.h"

namespace Game::Model::Location {

class LocationData {
public:
    // A record read without "VisualIndex" keeps 1.
    LocationData() = default;
    LocationData(Identifiers::LocationId definitionId, System::DateTime unlockedAt, bool enabled)
        : DefinitionId(std::move(definitionId)), UnlockedAt(unlockedAt), Enabled(enabled) {}

    Identifiers::LocationId DefinitionId;
    System::DateTime UnlockedAt;
    bool Enabled = false;
    std::int32_t VisualIndex = 1;
};
QUARROWE_BACKEND_JSON(LocationData, DefinitionId, UnlockedAt, Enabled, VisualIndex)

struct LocationSessionData {
    std::vector<LocationData> Locations;
};
QUARROWE_BACKEND_JSON(LocationSessionData, Locations)

} // namespace Game::Model::Location
