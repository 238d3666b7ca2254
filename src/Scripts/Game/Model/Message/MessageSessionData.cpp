/*
 * Defines the JSON conversions that the header only declares, which keeps the full JSON header out
 * of it.
 */
#include "Scripts/Game/Model/Message/MessageSessionData.h"

#include "Quarrowe.Common.Backend/Json/BackendJson.h"

namespace Game::Model::Message {

QUARROWE_BACKEND_JSON_DEFINE(MessageData, DefinitionId, ExpireAt, ReadAt, GeneratedAt)
QUARROWE_BACKEND_JSON_DEFINE(MessageSessionData, Messages)

} // namespace Game::Model::Message
