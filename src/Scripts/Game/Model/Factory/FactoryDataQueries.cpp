/*
 * Filters lists of factory records by what the recipes in the definitions say about each factory.
 * Both queries fetch a factory's recipes by its definition id and copy matching records in input
 * order. They keep no state.
 */
#include "Scripts/Game/Model/Factory/FactoryDataQueries.h"

#include <algorithm>

namespace Game::Model::Factory {

using ::Definitions::FactoryDefinitionExtension;
using ::Definitions::FactoryRecipeDefinition;

std::optional<std::vector<FactoryData>> FactoryDataQueries::GetFactoriesWithRecipe(
    ::Definitions::GameDefinitions& definitions, const std::vector<FactoryData>* factories,
    const FactoryRecipeDefinition& recipe) {
    // No value means there were no factories to look at; an empty vector means there were some,
    // but none has the recipe.
    if (factories == nullptr || factories->empty()) return std::nullopt;
    std::vector<FactoryData> result;
    for (const FactoryData& factory : *factories) {
        const auto recipes = FactoryDefinitionExtension::GetAllRecipesForFactory(definitions, factory.DefinitionId);
        if (std::any_of(recipes.begin(), recipes.end(), [&](const auto& row) { return row->IdRaw == recipe.IdRaw; }))
            result.push_back(factory);
    }
    return result;
}

std::vector<FactoryData> FactoryDataQueries::GetFactoriesWithProduct(::Definitions::GameDefinitions& definitions,
                                                                     const std::vector<FactoryData>& factories,
                                                                     const Identifiers::MaterialId& productMaterialId) {
    std::vector<FactoryData> result;
    for (const FactoryData& factory : factories) {
        // Without this check, two records of one factory would both be returned.
        const bool seen = std::any_of(result.begin(), result.end(), [&](const FactoryData& kept) {
            return kept.DefinitionId == factory.DefinitionId;
        });
        if (seen) continue;
        for (const auto& recipe :
             FactoryDefinitionExtension::GetAllRecipesForFactory(definitions, factory.DefinitionId)) {
            const auto& product = recipe->Product();
            // The front element is read below, so a missing or empty product list must be skipped
            // first.
            if (!product || product->empty()) continue;
            if (product->front().Value == productMaterialId.Id()) {
                result.push_back(factory);
                // One match is enough; going on could add the record again for another recipe.
                break;
            }
        }
    }
    return result;
}

} // namespace Game::Model::Factory
