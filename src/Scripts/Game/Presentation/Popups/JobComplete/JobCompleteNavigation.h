#pragma once
// Which complete popup a finished job's rewards open: a reward that makes a location reachable
// leads to the upgrade popup, which travels to the location's region after the claim.
#include <functional>
#include <optional>
#include <string>

#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/ValueObjects/ItemCollectionVO.h"

namespace Game::Presentation {
struct PresentationServices;
}

namespace Game::Presentation::Popups {

// The region of the first reward, in order, that is a location visual upgrade, or an unlock key
// that is the one key its location still misses; none when no reward is.
std::optional<Game::Model::Identifiers::RegionId> RegionOfCompletedRewards(
    const PresentationServices& services, const Game::Model::ValueObjects::ItemCollectionVO& rewards);

// "job_complete_upgrade" with that region, else "mega_job_complete"; nothing without a popup manager.
void OpenMegaJobCompletePopup(const PresentationServices& services, const std::string& nameLocaKey,
                              const Game::Model::ValueObjects::ItemCollectionVO& rewards,
                              std::function<void()> onClaimCallback);

} // namespace Game::Presentation::Popups
