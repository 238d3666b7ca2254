/*
 * Defines the backend JSON mapping for recipe price entries and for the list that wraps them.
 */
#include "Scripts/Game/Model/ValueObjects/SegmentedMaterial.h"

#include "Quarrowe.Common.Backend/Json/BackendJson.h"

namespace Game::Model::ValueObjects {

QUARROWE_BACKEND_JSON_DEFINE(SegmentedMaterial, Type, Amount, Value)
QUARROWE_BACKEND_JSON_DEFINE(SegmentedMaterialVO, Items)

} // namespace Game::Model::ValueObjects
