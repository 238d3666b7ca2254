/*
 * Defines the JSON conversions that the header declares, which lets the header itself include just
 * the lighter JsonFwd.h.
 */
#include "Scripts/Game/Model/LocationVisualUpgrade/LocationVisualUpgradeSessionData.h"

#include "Quarrowe.Common.Backend/Json/BackendJson.h"

namespace Game::Model::LocationVisualUpgrade {

QUARROWE_BACKEND_JSON_DEFINE(LocationVisualUpgradeData, DefinitionId, Count)
QUARROWE_BACKEND_JSON_DEFINE(LocationVisualUpgradeSessionData, Upgrades)

} // namespace Game::Model::LocationVisualUpgrade
