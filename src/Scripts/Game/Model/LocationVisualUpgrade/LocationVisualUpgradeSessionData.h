#pragma once
// The "location_visual_upgrade" block: per location, the look stages earned and not yet applied.
#include <cstdint>
#include <vector>

#include "Quarrowe.Common.Backend/Json/JsonFwd.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"

namespace Game::Model::LocationVisualUpgrade {

struct LocationVisualUpgradeData {
    Identifiers::LocationId DefinitionId;
    // Never made negative.
    std::int32_t Count = 0;
};
QUARROWE_BACKEND_JSON_DECLARE(LocationVisualUpgradeData);

struct LocationVisualUpgradeSessionData {
    // One entry per location that ever received a stage.
    std::vector<LocationVisualUpgradeData> Upgrades;
};
QUARROWE_BACKEND_JSON_DECLARE(LocationVisualUpgradeSessionData);

} // namespace Game::Model::LocationVisualUpgrade
