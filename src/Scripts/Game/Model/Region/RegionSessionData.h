#pragma once
// The "region" block: one entry per unlocked region, in unlock order.
#include <cstdint>
#include <vector>

#include "Quarrowe.Common.Backend/Json/JsonFwd.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "System/DateTime.h"

namespace Game::Model::Region {

struct RegionData {
    RegionData() = default;
    RegionData(Identifiers::RegionId definitionId, System::DateTime unlockedAt)
        : DefinitionId(std::move(definitionId)), UnlockedAt(unlockedAt) {}

    Identifiers::RegionId DefinitionId;
    System::DateTime UnlockedAt;
    // Kept by the job and mega-job commands.
    std::int32_t CompletedStoryJobCount = 0;
    std::int32_t CompletedLocomotiveMegaJobCount = 0;

    std::int32_t CompletedJobsCount() const noexcept {
        return CompletedStoryJobCount + CompletedLocomotiveMegaJobCount;
    }
};

QUARROWE_BACKEND_JSON_DECLARE(RegionData);

struct RegionSessionData {
    std::vector<RegionData> Regions;
};

QUARROWE_BACKEND_JSON_DECLARE(RegionSessionData);

} // namespace Game::Model::Region
