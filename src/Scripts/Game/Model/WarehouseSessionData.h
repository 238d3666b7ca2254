#pragma once
// The data of the "warehouse" block; its meaning belongs to the warehouse model.
#include <vector>

#include "Quarrowe.Common.Backend/Json/JsonFwd.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/ValueObjects/Material.h"
#include "System/DateTime.h"

namespace Game::Model {

struct WarehouseSessionData {
    Identifiers::WarehouseLevelId LevelDefinitionId;
    std::vector<ValueObjects::Material> Materials;
    System::DateTime NextRefuelAt;
    System::DateTime UpgradeFinishedAt;
};

QUARROWE_BACKEND_JSON_DECLARE(WarehouseSessionData);

} // namespace Game::Model
