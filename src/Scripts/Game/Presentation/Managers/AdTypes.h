#pragma once
// The rewarded-ad placements, the reasons an ad fails (under the presentation's names) and the ads
// events.
#include "Quarrowe.Common.Application/Events/IEvent.h"
#include "Platform/AdFailReason.h"
#include "Scripts/Game/Model/Identifiers/AdPlacementId.h"

namespace Game::Presentation::Managers {

using AdPlacementId = Game::Model::Identifiers::AdPlacementId;
using AdFailReason = Platform::AdFailReason;

struct AdEvents {
    AdEvents() = delete;
    // Raised asynchronously when the ads service reports a change of availability.
    struct OnAdAvailable {
        QUARROWE_VALUE_EVENT(OnAdAvailable, "Game.Presentation.Managers.AdEvents+OnAdAvailable");
        bool Available = false;
    };
    // The offer wall's availability; no offer wall exists in this client, so nothing raises it.
    struct OnOfferWallAvailable {
        QUARROWE_VALUE_EVENT(OnOfferWallAvailable, "Game.Presentation.Managers.AdEvents+OnOfferWallAvailable");
        bool Available = false;
    };
};

} // namespace Game::Presentation::Managers
