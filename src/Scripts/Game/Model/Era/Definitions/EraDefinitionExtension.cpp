/*
 * Answers era and era-year queries by scanning the whole table on each call, with no index or
 * cache. The first and last year lookups build on the per-era filter and then pick by EraOrder.
 * The lists hold shared pointers, so the rows themselves are not copied.
 */
#include "Scripts/Game/Model/Era/Definitions/EraDefinitionExtension.h"

#include "Scripts/Definitions/GameDefinitions.h"

namespace Game::Model::Era {

using ::Definitions::EraYearDefinition;

EraDefinitions EraDefinitionExtension::GetEraDefinitions(::Definitions::GameDefinitions& definitions) {
    // Held in a local so that begin and end come from the same list.
    const auto rows = definitions.Get<::Definitions::EraDefinition>();
    return EraDefinitions(rows->begin(), rows->end());
}

EraYearDefinitions EraYearDefinitionExtension::GetEraYearDefinitionsByEraId(::Definitions::GameDefinitions& definitions,
                                                                            const Identifiers::EraId& eraId) {
    EraYearDefinitions result;
    for (const auto& row : *definitions.Get<EraYearDefinition>()) {
        if (row->EraId() == eraId) result.push_back(row);
    }
    return result;
}

std::shared_ptr<const EraYearDefinition> EraYearDefinitionExtension::GetFirstEraYearDefinitionInEra(
    ::Definitions::GameDefinitions& definitions, const Identifiers::EraId& eraId) {
    std::shared_ptr<const EraYearDefinition> first;
    for (const auto& row : GetEraYearDefinitionsByEraId(definitions, eraId)) {
        // The strict comparison keeps the earlier row on a tie: orders 3, 1, 1 give the second
        // row.
        if (first == nullptr || row->EraOrder < first->EraOrder) first = row;
    }
    return first;
}

std::shared_ptr<const EraYearDefinition> EraYearDefinitionExtension::GetLastEraYearDefinitionInEra(
    ::Definitions::GameDefinitions& definitions, const Identifiers::EraId& eraId) {
    std::shared_ptr<const EraYearDefinition> last;
    for (const auto& row : GetEraYearDefinitionsByEraId(definitions, eraId)) {
        // Strict here too: orders 2, 5, 5 give the second row, not the third.
        if (last == nullptr || row->EraOrder > last->EraOrder) last = row;
    }
    return last;
}

} // namespace Game::Model::Era
