#pragma once
// Definition queries over the player's factory records.
#include <optional>
#include <vector>

#include "Scripts/Definitions/FactoryDefinitions.h"
#include "Scripts/Game/Model/Factory/IFactoryModel.h"

namespace Game::Model::Factory {

struct FactoryDataQueries {
    FactoryDataQueries() = delete;
    // None for a missing or empty list; otherwise the records whose factory has the recipe, in order.
    static std::optional<std::vector<FactoryData>> GetFactoriesWithRecipe(
        ::Definitions::GameDefinitions& definitions, const std::vector<FactoryData>* factories,
        const ::Definitions::FactoryRecipeDefinition& recipe);
    // The records having a recipe whose first product is the material, each factory once (the first
    // record kept), in order; recipes without a product are skipped.
    static std::vector<FactoryData> GetFactoriesWithProduct(::Definitions::GameDefinitions& definitions,
                                                            const std::vector<FactoryData>& factories,
                                                            const Identifiers::MaterialId& productMaterialId);
};

} // namespace Game::Model::Factory
