/*
 * Turns the stored reward and era texts into typed values on first call and keeps them in the row.
 */
#include "Scripts/Definitions/PlayerLevelDefinition.h"

#include "Scripts/Definitions/DefinitionUtils.h"

namespace Definitions {

const Game::Model::ValueObjects::ItemCollectionVO& PlayerLevelDefinition::Reward() const {
    if (!_reward) {
        std::optional<Game::Model::ValueObjects::ItemCollectionVO> parsed;
        if (!RewardJson.empty())
            parsed = DefinitionUtils::DeserializeObject<Game::Model::ValueObjects::ItemCollectionVO>(RewardJson);
        // A text that parses to nothing also becomes an empty collection, so _reward is set and
        // the column is not parsed again.
        _reward = parsed ? std::move(*parsed)
                         : Game::Model::ValueObjects::ItemCollectionVO(std::vector<Game::Model::ValueObjects::Item>{});
    }
    return *_reward;
}

const Game::Model::Identifiers::EraId& PlayerLevelDefinition::Era() const {
    if (!_era) _era = Game::Model::Identifiers::EraId(EraRaw);
    return *_era;
}

} // namespace Definitions
