/*
 * Lists, struct by struct, the members that take part in the backend JSON conversion of the event
 * pass block.
 */
#include "Scripts/Game/Model/EventPass/EventPassSessionData.h"

#include "Quarrowe.Common.Backend/Json/BackendJson.h"

namespace Game::Model::EventPass {

QUARROWE_BACKEND_JSON_DEFINE(EventPassRowData, DefinitionId, Purchased, LastClaimedMilestone)
QUARROWE_BACKEND_JSON_DEFINE(EventPassData, DefinitionId, Progress, Rows, BoosterPackWasPurchased)
QUARROWE_BACKEND_JSON_DEFINE(EventPassSessionData, EventPasses)

} // namespace Game::Model::EventPass
