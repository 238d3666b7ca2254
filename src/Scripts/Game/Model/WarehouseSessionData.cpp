/*
 * Defines the backend JSON conversion of WarehouseSessionData, covering all four of its fields.
 */
#include "Scripts/Game/Model/WarehouseSessionData.h"

#include "Quarrowe.Common.Backend/Json/BackendJson.h"

namespace Game::Model {

QUARROWE_BACKEND_JSON_DEFINE(WarehouseSessionData, LevelDefinitionId, Materials, NextRefuelAt, UpgradeFinishedAt)

} // namespace Game::Model
