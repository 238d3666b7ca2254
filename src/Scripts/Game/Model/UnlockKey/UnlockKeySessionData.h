#pragma once
// The unlock-key block of the player's data: the keys the player owns, in the order received.
#include <vector>

#include "Quarrowe.Common.Backend/Json/JsonFwd.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "System/DateTime.h"

namespace Game::Model::UnlockKey {

struct UnlockKeyData {
    UnlockKeyData() = default;
    UnlockKeyData(Identifiers::UnlockKeyId definitionId, System::DateTime validFrom)
        : DefinitionId(std::move(definitionId)), ValidFrom(validFrom) {}

    Identifiers::UnlockKeyId DefinitionId;
    // Server time; the key counts only from then on.
    System::DateTime ValidFrom;
    // Spent by the running check pass; the pass removes it at its end.
    bool IsUsed = false;
};
QUARROWE_BACKEND_JSON_DECLARE(UnlockKeyData);

struct UnlockKeySessionData {
    std::vector<UnlockKeyData> UnlockKeys;
};
QUARROWE_BACKEND_JSON_DECLARE(UnlockKeySessionData);

} // namespace Game::Model::UnlockKey
