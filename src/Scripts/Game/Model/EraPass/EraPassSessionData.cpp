/*
 * Lists the fields of the row, pass and block records for JSON; a new saved field belongs here
 * too.
 */
#include "Scripts/Game/Model/EraPass/EraPassSessionData.h"

#include "Quarrowe.Common.Backend/Json/BackendJson.h"

namespace Game::Model::EraPass {

QUARROWE_BACKEND_JSON_DEFINE(EraPassRowData, DefinitionId, Purchased, LastClaimedMilestone)
QUARROWE_BACKEND_JSON_DEFINE(EraPassData, DefinitionId, Progress, Rows)
QUARROWE_BACKEND_JSON_DEFINE(EraPassSessionData, EraPasses)

} // namespace Game::Model::EraPass
