#pragma once
// The "supply_depot" block: the depot and its level, both none until the depot is unlocked, and the
// end of a running upgrade (tick 0, or 1970-01-01, when none runs).
#include "Quarrowe.Common.Backend/Json/BackendJson.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "System/DateTime.h"

namespace Game::Model::SupplyDepot {

struct SupplyDepotSessionData {
    Identifiers::SupplyDepotId Definition;
    Identifiers::SupplyDepotLevelId LevelDefinitionId;
    System::DateTime UpgradeFinishedAt;
};
QUARROWE_BACKEND_JSON(SupplyDepotSessionData, Definition, LevelDefinitionId, UpgradeFinishedAt)

} // namespace Game::Model::SupplyDepot
