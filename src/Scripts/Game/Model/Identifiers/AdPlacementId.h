#pragma once
// The places of the game that offer a rewarded ad; the numbers are the `ad_placement` rows' ids.
#include "System/Enum.h"

namespace Game::Model::Identifiers {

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

} // namespace Game::Model::Identifiers
