#pragma once
// The player's unlock keys, as far as reward application tests them; the unlock engine's model
// implements it.
#include <vector>

#include "Scripts/Game/Model/IReadOnlyModel.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"

namespace Game::Model::UnlockKey {

class IUnlockKeyModel : public virtual IReadOnlyModel {
public:
    virtual bool HasAllKeys(const std::vector<Identifiers::UnlockKeyId>& keys) const = 0;
};

} // namespace Game::Model::UnlockKey
