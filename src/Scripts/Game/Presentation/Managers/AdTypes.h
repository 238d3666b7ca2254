#pragma once
// The rewarded-ad placements, the reasons an ad fails and the ads events.
#include "Quarrowe.Common.Application/Events/IEvent.h"
#include "System/Enum.h"

namespace Game::Presentation::Managers {

enum class AdPlacementId : int {
    None = 0,
    OfferDailyShop = 1,
    ConsumableFuel = 2,
    ConsumableDurability = 3,
    ConsumableWorkers = 4,
    ConsumablePassengers = 5,
    AutomationQuickIncome = 6,
    EraPassDoubleReward = 7,
    EventPassDoubleReward = 8,
    LocomotiveMegaJobSpeedup = 9,
    CrateAd = 10,
    TestPlacement = 999,
};
SYSTEM_ENUM(AdPlacementId, None, OfferDailyShop, ConsumableFuel, ConsumableDurability, ConsumableWorkers,
            ConsumablePassengers, AutomationQuickIncome, EraPassDoubleReward, EventPassDoubleReward,
            LocomotiveMegaJobSpeedup, CrateAd, TestPlacement)

enum class AdFailReason : int { None = 0, Unknown = 1, NoAdsToShow = 2, NoInternetConnection = 3, AdNotReady = 4 };
SYSTEM_ENUM(AdFailReason, None, Unknown, NoAdsToShow, NoInternetConnection, AdNotReady)

struct AdEvents {
    AdEvents() = delete;
    // Raised asynchronously when the ads service reports a change of availability.
    struct OnAdAvailable {
        QUARROWE_VALUE_EVENT(OnAdAvailable, "Game.Presentation.Managers.AdEvents+OnAdAvailable");
        bool Available = false;
    };
};

} // namespace Game::Presentation::Managers
