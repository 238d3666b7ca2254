#pragma once
// The "boost" block: the player's boosts, in the order they were first added.
#include <vector>

#include "Quarrowe.Common.Backend/Json/JsonFwd.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "System/DateTime.h"

namespace Game::Model::Boost {

struct BoostSessionData {
    struct BoostData {
        Identifiers::BoostId DefinitionId;
        System::DateTime ActivatedAt;
        System::DateTime ExpireAt;

        bool HasStarted(System::DateTime time) const { return time >= ActivatedAt; }
        bool HasExpired(System::DateTime time) const { return time >= ExpireAt; }
        // From ActivatedAt inclusive to ExpireAt exclusive.
        bool IsRunning(System::DateTime time) const { return !HasExpired(time) && HasStarted(time); }
    };

    std::vector<BoostData> Boosts;
};

QUARROWE_BACKEND_JSON_DECLARE(BoostSessionData::BoostData);
QUARROWE_BACKEND_JSON_DECLARE(BoostSessionData);

} // namespace Game::Model::Boost
