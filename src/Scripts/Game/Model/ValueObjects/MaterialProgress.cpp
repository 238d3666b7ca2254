/*
 * Defines the backend JSON mapping of a material progress through its three listed fields.
 */
#include "Scripts/Game/Model/ValueObjects/MaterialProgress.h"

#include "Quarrowe.Common.Backend/Json/BackendJson.h"

namespace Game::Model::ValueObjects {

QUARROWE_BACKEND_JSON_DEFINE(MaterialProgress, DefinitionId, TotalAmount, CurrentAmount)

} // namespace Game::Model::ValueObjects
