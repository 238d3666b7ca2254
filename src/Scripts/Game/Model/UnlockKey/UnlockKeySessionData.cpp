/*
 * Defines the JSON conversion of the owned keys, with IsUsed carried along beside id and start
 * time.
 */
#include "Scripts/Game/Model/UnlockKey/UnlockKeySessionData.h"

#include "Quarrowe.Common.Backend/Json/BackendJson.h"

namespace Game::Model::UnlockKey {

QUARROWE_BACKEND_JSON_DEFINE(UnlockKeyData, DefinitionId, ValidFrom, IsUsed)
QUARROWE_BACKEND_JSON_DEFINE(UnlockKeySessionData, UnlockKeys)

} // namespace Game::Model::UnlockKey
