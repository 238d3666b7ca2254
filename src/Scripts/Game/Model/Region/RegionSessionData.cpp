/*
 * Defines the JSON mapping of the region block; CompletedJobsCount is not mapped, being the sum of
 * two stored counts.
 */
#include "Scripts/Game/Model/Region/RegionSessionData.h"

#include "Quarrowe.Common.Backend/Json/BackendJson.h"

namespace Game::Model::Region {

QUARROWE_BACKEND_JSON_DEFINE(RegionData, DefinitionId, UnlockedAt, CompletedStoryJobCount,
                             CompletedLocomotiveMegaJobCount)
QUARROWE_BACKEND_JSON_DEFINE(RegionSessionData, Regions)

} // namespace Game::Model::Region
