#pragma once
// The player's unlock keys: what rewards and the screens ask of the unlock engine's model.
#include <vector>

#include "Scripts/Game/Model/IReadOnlyModel.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"

namespace Game::Model::UnlockKey {

class IUnlockKeyModel : public virtual IReadOnlyModel {
public:
    virtual void CheckKeys() = 0;
    virtual bool HasAllKeys(const std::vector<Identifiers::UnlockKeyId>& keys) const = 0;
    virtual std::vector<Identifiers::UnlockKeyId> GetMissingKeys(
        const std::vector<Identifiers::UnlockKeyId>& keys) const = 0;
    virtual void AddLocationToTapped(const Identifiers::LocationId& locationId) = 0;
};

} // namespace Game::Model::UnlockKey
