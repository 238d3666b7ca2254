#pragma once
// The "era_pass" block: the passes the player has, one per era reached.
#include <cstdint>
#include <vector>

#include "Quarrowe.Common.Backend/Json/JsonFwd.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"

namespace Game::Model::EraPass {

struct EraPassRowData {
    Identifiers::EraPassRowId DefinitionId;
    // The premium row has been bought.
    bool Purchased = false;
    // The last milestone of this row whose reward was claimed; absent before the first claim.
    Identifiers::EraPassMilestoneId LastClaimedMilestone;
};

QUARROWE_BACKEND_JSON_DECLARE(EraPassRowData);

struct EraPassData {
    Identifiers::EraPassId DefinitionId;
    std::int32_t Progress = 0;
    std::vector<EraPassRowData> Rows;
};

QUARROWE_BACKEND_JSON_DECLARE(EraPassData);

struct EraPassSessionData {
    std::vector<EraPassData> EraPasses;
};

QUARROWE_BACKEND_JSON_DECLARE(EraPassSessionData);

} // namespace Game::Model::EraPass
