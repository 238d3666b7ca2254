#pragma once
// The region's completed jobs against the jobs it counts: its story jobs (job-line rows that are
// not raw-material runs) and its locomotive mega jobs. The map and the region screen show the same
// pair.
#include <utility>

#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Presentation/PresentationContext.h"

namespace Game::Presentation::UI::Popups {

std::pair<int, int> RegionJobsProgress(PresentationContext* context, const Game::Model::Identifiers::RegionId& regionId);

} // namespace Game::Presentation::UI::Popups
