#include "Scripts/Definitions/LocomotiveInfoDefinition.h"

namespace Definitions {

using namespace Game::Model::Identifiers;

const LocomotiveId& LocomotiveInfoDefinition::Id() const {
    if (!_id) _id = LocomotiveId(IdRaw);
    return *_id;
}

const LocomotiveDurabilityConsumableId& LocomotiveDurabilityConsumableDefinition::Id() const {
    if (!_id) _id = LocomotiveDurabilityConsumableId(IdRaw);
    return *_id;
}

const MaterialId& LocomotiveDurabilityConsumableDefinition::MaterialId() const {
    if (!_materialId) _materialId = Game::Model::Identifiers::MaterialId(MaterialIdRaw);
    return *_materialId;
}

} // namespace Definitions
