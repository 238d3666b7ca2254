/*
 * Turns a set's raw id text into a typed list on first use.
 */
#include "Scripts/Game/Model/DailyTask/Definitions/DailyTaskDefinitions.h"

#include "Scripts/Definitions/DefinitionUtils.h"

namespace Definitions {

const std::vector<Game::Model::Identifiers::DailyTaskId>& DailyTaskSetDefinition::DailyTaskIds() const {
    if (!_dailyTaskIds) {
        std::vector<Game::Model::Identifiers::DailyTaskId> ids;
        for (std::string& id : DefinitionUtils::ParseStrings(DailyTaskIdsRaw, ';'))
            ids.emplace_back(std::move(id));
        _dailyTaskIds = std::move(ids);
    }
    // The reference points into this row and is valid only as long as the row lives.
    return *_dailyTaskIds;
}

} // namespace Definitions
