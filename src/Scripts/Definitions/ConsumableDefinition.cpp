/*
 * Resolves a consumable's typed ids from its text columns, keeping them in the row, and finds the
 * consumable of a given material by scanning the table.
 */
#include "Scripts/Definitions/ConsumableDefinition.h"

#include "Scripts/Definitions/DefinitionCachedColumns.h"
#include "Scripts/Definitions/GameDefinitions.h"

namespace Definitions {

using namespace Game::Model::Identifiers;

const ConsumableId& ConsumableDefinition::Id() const { return CachedColumns::CachedId(_id, IdRaw); }
const MaterialId& ConsumableDefinition::MaterialId() const {
    return CachedColumns::CachedOptionalId(_materialId, MaterialIdRaw);
}

std::shared_ptr<const ConsumableDefinition> ConsumableDefinitionExtension::GetConsumableDefinitionByMaterialId(
    GameDefinitions& definitions, const Game::Model::Identifiers::MaterialId& materialId) {
    for (const auto& row : *definitions.Get<ConsumableDefinition>()) {
        // The first test drops rows without a material, which could otherwise equal an empty
        // materialId argument.
        if (row->MaterialId() && row->MaterialId() == materialId) return row;
    }
    return nullptr;
}

} // namespace Definitions
