/*
 * Finds a goal's level by scanning the level table in order and returning the first row whose goal
 * id and level number both match.
 */
#include "Scripts/Game/Model/EraGoal/Definitions/EraGoalDefinitions.h"

#include "Scripts/Definitions/GameDefinitions.h"

namespace Definitions {

std::shared_ptr<const EraGoalLevelDefinition> EraGoalLevelDefinitionExtension::GetEraGoalLevelByGoalAndLevel(
    GameDefinitions& definitions, const Game::Model::Identifiers::EraGoalId& eraGoalId, std::int32_t level) {
    for (const auto& row : *definitions.Get<EraGoalLevelDefinition>()) {
        if (row->GoalId() == eraGoalId && row->Level == level) return row;
    }
    return nullptr;
}

} // namespace Definitions
