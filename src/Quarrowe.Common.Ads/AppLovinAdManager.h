#pragma once
// The ads library over the mediation SDK: Init starts the SDK and, once it reports itself
// initialised, creates the rewarded and interstitial adapters; shows block the player's input
// until the result (or for 3 seconds at most) and map SDK error codes to fail reasons.
//
// Main thread.
#include <memory>
#include <string>

#include "Engine/Ref.h"
#include "Platform/AdsMediationSdk.h"
#include "Quarrowe.Common.Ads/AdsConfiguration.h"
#include "Quarrowe.Common.Ads/AppLovinConfiguration.h"
#include "Quarrowe.Common.Ads/IAds.h"

namespace Engine {
class Logger;
}

namespace Quarrowe::Common::Ads {

class AppLovinRewardedVideoAdapter;
class AppLovinInterstitialAdapter;
class RoutineRunner;

class AppLovinAdManager final : public IAds, public IAdManagerAdapter {
public:
    static constexpr const char* LogTag = "AppLovinAdManager";
    static constexpr const char* RunnerObjectName = "AppLovinRoutineRunner";

    // The SDK is the platform's current one.
    AppLovinAdManager(std::shared_ptr<const AdsConfiguration> config,
                      std::shared_ptr<const AppLovinConfiguration> pluginConfiguration);
    ~AppLovinAdManager() override;
    AppLovinAdManager(const AppLovinAdManager&) = delete;
    AppLovinAdManager& operator=(const AppLovinAdManager&) = delete;

    const std::shared_ptr<const AdsConfiguration>& Configuration() const noexcept { return _configuration; }
    bool VerboseLogging() const noexcept { return _pluginConfiguration && _pluginConfiguration->VerboseLogging; }

    void Init() override;
    void ShowDebugger() override;
    bool IsRewardedVideoAvailable() const override;
    // Without a rewarded adapter (no unit, or the SDK not initialised yet) the callback answers at
    // once: not shown, AdNotReady, rewarded as the ad data decides for that reason.
    void ShowRewardedVideo(std::shared_ptr<const IAdData> adData, RewardedVideoCallback callback) override;
    System::DateTime NextAdAvailable() const override;
    bool IsInterstitialAvailable() const override;
    // Without an interstitial adapter the callback answers AdNotReady at once.
    void ShowInterstitial(std::shared_ptr<const IAdData> adData, InterstitialCallback callback) override;
    void Dispose();

    static AdFailReason GetVideoAdFailReason(int errorCode);

    // Used by the adapters.
    void TrackEvent(const std::string& placement, const std::string& action, int errorCode) override;
    void SendAdImpression(const Platform::MediationAdInfo& adInfo);
    void SendAdLoaded(const Platform::MediationAdInfo& adInfo);
    void EnableUserInteractions();
    AdInfo ToAdInfo(const Platform::MediationAdInfo& adInfo) const;
    static std::string ToJson(const Platform::MediationAdInfo& adInfo);

    AppLovinRewardedVideoAdapter* RewardedVideoAdapter() const noexcept { return _rewardedVideoAdapter.get(); }
    AppLovinInterstitialAdapter* InterstitialAdapter() const noexcept { return _interstitialAdapter.get(); }

private:
    void OnSdkInitialized(const Platform::MediationSdkConfiguration& configuration);
    void WithTrackingAuthorization(std::function<void()> show);
    void DisableUserInteractions();
    void ScheduleInteractionRelease();

    Engine::Logger* _logger;
    std::unique_ptr<AppLovinRewardedVideoAdapter> _rewardedVideoAdapter;
    std::unique_ptr<AppLovinInterstitialAdapter> _interstitialAdapter;
    Engine::Ref<RoutineRunner> _routineRunner;
    std::shared_ptr<const AdsConfiguration> _configuration;
    std::shared_ptr<const AppLovinConfiguration> _pluginConfiguration;

    std::shared_ptr<Platform::IAdsMediationSdk> _sdk;
    int _initializedToken = 0;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace Quarrowe::Common::Ads
