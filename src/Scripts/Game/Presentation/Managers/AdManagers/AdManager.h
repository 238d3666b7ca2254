#pragma once
// The rewarded-ads manager. Once every manager has initialised it starts the ads wrapper from the
// game's "ads" settings; it shows a placement's rewarded video, decides whether the player is
// rewarded (a failed ad too, within the settings' limits), records the view with the local watched
// command and forwards revenue and ad states to analytics and telemetry. Main thread.
#include <memory>

#include "Quarrowe.Common.Utils/TypeName.h"
#include "Scripts/Game/Presentation/Managers/AdManagers/AdServices.h"
#include "Scripts/Game/Presentation/Managers/IAdManager.h"
#include "Scripts/Game/Presentation/Managers/ManagerBase.h"
#include "System/DateTime.h"

namespace Quarrowe::Common::Ads {
class IAds;
}

namespace Game::Presentation::Managers {

class AdManager final : public ManagerBase<>, public IAdManager {
public:
    QUARROWE_TYPE_NAME(AdManager, "Game.Presentation.Managers.AdManager");
    static constexpr const char* LogTag = "AdManager";
    // The wrapper refuses a next ad this long after the last one started.
    static constexpr int MinSecondsBetweenAds = 30;

    AdManager();
    ~AdManager() override;

    // The application root's entries, one set for the process (as the ads service is); the root
    // fills them once at start.
    static AdServices& Host();

    // Once per start. Without the build's plug-in configuration no wrapper is made (warned).
    void Init() override;
    void Dispose() override;

    bool IsRewardedVideoAvailable() const;
    System::DateTime NextAdAvailable() const override;
    // The callback runs once: at once for a placement without data or without a wrapper (not
    // rewarded), else when the wrapper answers.
    void ShowRewardedVideo(AdPlacementId placementId, RewardedVideoCallback callback) override;
    void ShowDebugger();

private:
    void OnWrapperAnswer(AdPlacementId placementId, const RewardedVideoCallback& callback, bool rewarded,
                         bool adShown, AdFailReason failReason);
    float SettingSeconds(const char* key) const;

    std::shared_ptr<Quarrowe::Common::Ads::IAds> _ads;
    // Replaced at each disposal and gone with the manager: a late answer of a disposed wrapper finds
    // its token expired.
    std::shared_ptr<bool> _alive;
    System::DateTime _lastTimeRewardWithoutAd = System::DateTime::MinValue;
    System::DateTime _clickAdTime = System::DateTime::MinValue;
};

} // namespace Game::Presentation::Managers
