/*
 * Defines the backend JSON mapping for the three fields of the era data.
 */
#include "Scripts/Game/Model/Era/EraSessionData.h"

#include "Quarrowe.Common.Backend/Json/BackendJson.h"

namespace Game::Model::Era {

QUARROWE_BACKEND_JSON_DEFINE(EraSessionData, DefinitionId, YearDefinitionId, UnlockedAt)

} // namespace Game::Model::Era
