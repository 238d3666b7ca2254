/*
 * Converts a region row's stored texts into ids, unlock keys and a reward on first call, then
 * returns the kept value.
 */
#include "Scripts/Definitions/RegionDefinition.h"

#include "Scripts/Definitions/DefinitionUtils.h"

namespace Definitions {

using namespace Game::Model::Identifiers;

const RegionId& RegionDefinition::Id() const {
    if (!_id) _id = RegionId(IdRaw);
    return *_id;
}

const EraId& RegionDefinition::EraId() const {
    // Qualified because inside this method plain EraId names the method itself, not the id type.
    if (!_eraId) _eraId = Game::Model::Identifiers::EraId(EraIdRaw);
    return *_eraId;
}

const std::vector<UnlockKeyId>& RegionDefinition::UnlockByKeys() const {
    if (!_unlockByKeys) _unlockByKeys = DefinitionUtils::ParseUnlockKeys(UnlockByKeysRaw);
    return *_unlockByKeys;
}

const std::optional<Game::Model::ValueObjects::ItemCollectionVO>& RegionDefinition::Reward() const {
    if (!_reward) {
        // The outer optional records that the column was read, the inner one whether there is a
        // reward, so an empty column is also settled once.
        _reward = RewardJson.empty()
                      ? std::nullopt
                      : DefinitionUtils::DeserializeObject<Game::Model::ValueObjects::ItemCollectionVO>(RewardJson);
    }
    return *_reward;
}

} // namespace Definitions
