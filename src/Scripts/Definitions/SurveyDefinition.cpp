#include "Scripts/Definitions/SurveyDefinition.h"

#include "Scripts/Definitions/DefinitionUtils.h"

namespace Definitions {

using namespace Game::Model::Identifiers;

const SurveyId& SurveyDefinition::Id() const {
    if (!_id) _id = SurveyId(IdRaw);
    return *_id;
}

const CompletionTypeId& SurveyDefinition::CompletionTypeId() const {
    if (!_completionTypeId) _completionTypeId = Game::Model::Identifiers::CompletionTypeId(CompletionTypeIdRaw);
    return *_completionTypeId;
}

const Game::Model::ValueObjects::ItemCollectionVO& SurveyDefinition::Rewards() const {
    if (!_rewards) {
        _rewards = RewardsJson.empty()
                       ? Game::Model::ValueObjects::ItemCollectionVO()
                       : DefinitionUtils::DeserializeObject<Game::Model::ValueObjects::ItemCollectionVO>(RewardsJson)
                             .value_or(Game::Model::ValueObjects::ItemCollectionVO());
    }
    return *_rewards;
}

} // namespace Definitions
