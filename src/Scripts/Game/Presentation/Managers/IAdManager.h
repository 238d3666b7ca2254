#pragma once
// What the presentation asks of the rewarded-ads manager: its start once every manager has
// initialised, its disposal, when the next rewarded ad may be shown and the showing of one.
#include <functional>

#include "Scripts/Game/Presentation/Managers/AdTypes.h"
#include "System/DateTime.h"

namespace Game::Presentation::Managers {

class IAdManager {
public:
    // rewarded: the player earns the reward (also without an ad when the service allows it);
    // adShown: an ad was actually shown; failReason: why not, when not rewarded.
    using RewardedVideoCallback = std::function<void(bool rewarded, bool adShown, AdFailReason failReason)>;

    virtual ~IAdManager() = default;

    virtual void Init() = 0;
    virtual void Dispose() = 0;
    // The earliest server time at which the next rewarded ad may be shown (the minimum date
    // without an ads service).
    virtual System::DateTime NextAdAvailable() const = 0;
    virtual void ShowRewardedVideo(AdPlacementId placementId, RewardedVideoCallback callback) = 0;
};

} // namespace Game::Presentation::Managers
