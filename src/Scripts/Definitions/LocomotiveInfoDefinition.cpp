/*
 * Builds the typed ids of the rows from their raw text on first read and keeps them, so the text
 * must be final before the first call.
 */
#include "Scripts/Definitions/LocomotiveInfoDefinition.h"

#include "Scripts/Definitions/DefinitionCachedColumns.h"

namespace Definitions {

using namespace Game::Model::Identifiers;

const LocomotiveId& LocomotiveInfoDefinition::Id() const { return CachedColumns::CachedId(_id, IdRaw); }

const LocomotiveDurabilityConsumableId& LocomotiveDurabilityConsumableDefinition::Id() const {
    if (!_id) _id = LocomotiveDurabilityConsumableId(IdRaw);
    return *_id;
}

const MaterialId& LocomotiveDurabilityConsumableDefinition::MaterialId() const {
    // The full path is needed because inside this class the plain name MaterialId finds this
    // method, not the type.
    if (!_materialId) _materialId = Game::Model::Identifiers::MaterialId(MaterialIdRaw);
    return *_materialId;
}

} // namespace Definitions
