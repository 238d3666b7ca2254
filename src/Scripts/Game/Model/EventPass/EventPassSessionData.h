#pragma once
// The "event_pass" block: the player's event passes, in the order the backend delivered them.
#include <cstdint>
#include <vector>

#include "Quarrowe.Common.Backend/Json/JsonFwd.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"

namespace Game::Model::EventPass {

struct EventPassRowData {
    Identifiers::EventPassRowId DefinitionId;
    // The row is owned (the premium row once bought).
    bool Purchased = false;
    // The last milestone of this row whose reward was claimed; absent before the first claim.
    Identifiers::EventPassMilestoneId LastClaimedMilestone;
};

QUARROWE_BACKEND_JSON_DECLARE(EventPassRowData);

struct EventPassData {
    Identifiers::EventPassId DefinitionId;
    std::int32_t Progress = 0;
    // One "free" and one "premium" row.
    std::vector<EventPassRowData> Rows;
    bool BoosterPackWasPurchased = false;
};

QUARROWE_BACKEND_JSON_DECLARE(EventPassData);

struct EventPassSessionData {
    using EventPassData = EventPass::EventPassData;
    using EventPassRowData = EventPass::EventPassRowData;
    std::vector<EventPassData> EventPasses;
};

QUARROWE_BACKEND_JSON_DECLARE(EventPassSessionData);

} // namespace Game::Model::EventPass
