#pragma once
// Queries over the era and era-year tables. Each list is new, in table order.
#include <memory>
#include <vector>

#include "Scripts/Definitions/UnlockableContentDefinitions.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"

namespace Definitions {
class GameDefinitions;
}

namespace Game::Model::Era {

using EraDefinitions = std::vector<std::shared_ptr<const ::Definitions::EraDefinition>>;
using EraYearDefinitions = std::vector<std::shared_ptr<const ::Definitions::EraYearDefinition>>;

class EraDefinitionExtension {
public:
    EraDefinitionExtension() = delete;

    static EraDefinitions GetEraDefinitions(::Definitions::GameDefinitions& definitions);
};

class EraYearDefinitionExtension {
public:
    EraYearDefinitionExtension() = delete;

    static EraYearDefinitions GetEraYearDefinitionsByEraId(::Definitions::GameDefinitions& definitions,
                                                           const Identifiers::EraId& eraId);
    // The lowest sorting of the era's years, the first in table order on a tie; null when the era
    // has no year.
    static std::shared_ptr<const ::Definitions::EraYearDefinition> GetFirstEraYearDefinitionInEra(
        ::Definitions::GameDefinitions& definitions, const Identifiers::EraId& eraId);
    // The highest sorting, the first in table order on a tie; null when the era has no year.
    static std::shared_ptr<const ::Definitions::EraYearDefinition> GetLastEraYearDefinitionInEra(
        ::Definitions::GameDefinitions& definitions, const Identifiers::EraId& eraId);
};

} // namespace Game::Model::Era
