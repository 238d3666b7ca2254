/*
 * Defines the backend JSON mapping of a started run and of the session block, covering the fields
 * listed here.
 */
#include "Scripts/Game/Model/Event/EventSessionData.h"

#include "Quarrowe.Common.Backend/Json/BackendJson.h"

namespace Game::Model::Event {

QUARROWE_BACKEND_JSON_DEFINE(EventData, EventDefinitionId, EventRunDefinitionId, StartedAt, PrepareFinishAt,
                             ProgressionFinishAt, ExpireAt, JoinedAt)
QUARROWE_BACKEND_JSON_DEFINE(EventSessionData, Events)

} // namespace Game::Model::Event
