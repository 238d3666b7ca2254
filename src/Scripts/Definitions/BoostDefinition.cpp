/*
 * Parses a boost row's operation and target filter on first use, keeps the results in the row, and
 * finds a row by category with a linear scan.
 */
#include "Scripts/Definitions/BoostDefinition.h"

#include "Quarrowe.Common.Utils/EnumUtils.h"
#include "Scripts/Definitions/DefinitionUtils.h"
#include "Scripts/Definitions/GameDefinitions.h"

namespace Definitions {

BoostOperation BoostDefinition::Operation() const {
    if (!_operation) _operation = Quarrowe::Common::Utils::EnumUtils::ToEnum<BoostOperation>(OperationRaw, IdRaw);
    return *_operation;
}

const Game::Model::Boost::BoostAffected& BoostDefinition::AffectedIds() const {
    if (!_affectedIds) {
        // An empty column skips deserialization but still fills the cache, so the test runs only
        // once per row.
        _affectedIds = AffectedIdsRaw.empty()
                           ? Game::Model::Boost::BoostAffected{}
                           : *DefinitionUtils::DeserializeObject<Game::Model::Boost::BoostAffected>(AffectedIdsRaw);
    }
    return *_affectedIds;
}

std::shared_ptr<const BoostDefinition> BoostDefinitionExtension::GetBoostDefinitionByCategory(
    GameDefinitions& definitions, std::string_view boostCategory) {
    for (const auto& row : *definitions.Get<BoostDefinition>()) {
        // The comparison is exact and case-sensitive; a later row of the same category is never
        // reached.
        if (row->Category == boostCategory) return row;
    }
    return nullptr;
}

} // namespace Definitions
