#pragma once
// Interstitials over the mediation SDK: one ad unit, reloaded with exponential back-off after a
// failure. A shown interstitial that is dismissed counts as a success; results are delivered at
// the end of the frame of the SDK event.
#include <functional>
#include <memory>
#include <string>

#include "Engine/Ref.h"
#include "Platform/AdsMediationSdk.h"
#include "Quarrowe.Common.Ads/AdsConfiguration.h"

namespace Engine {
class Logger;
}

namespace Quarrowe::Common::Ads {

class AppLovinAdManager;
class RoutineRunner;

class AppLovinInterstitialAdapter {
public:
    static constexpr const char* LogTag = "AppLovinInterstitialAdapter";
    using ResultCallback =
        std::function<void(bool success, AdFailReason reason, int errorCode, const std::string& errorMessage)>;

    AppLovinInterstitialAdapter(std::shared_ptr<const AdsConfiguration> configuration, AppLovinAdManager& manager,
                                Engine::Ref<RoutineRunner> routineRunner, std::shared_ptr<Platform::IAdsMediationSdk> sdk,
                                std::string adUnitId);
    ~AppLovinInterstitialAdapter();
    AppLovinInterstitialAdapter(const AppLovinInterstitialAdapter&) = delete;
    AppLovinInterstitialAdapter& operator=(const AppLovinInterstitialAdapter&) = delete;

    bool IsReady() const;
    int RetryAttempt() const noexcept { return _retryAttempt; }
    void Show(const std::string& placement, ResultCallback callback);
    void Dispose();

private:
    void Load();
    void Reward();
    void Fail(AdFailReason reason, int errorCode, const std::string& message);
    void Clear();

    std::shared_ptr<const AdsConfiguration> _configuration;
    AppLovinAdManager& _manager;
    Engine::Ref<RoutineRunner> _routineRunner;
    Engine::Logger* _logger;
    std::string _adUnitId;
    int _retryAttempt = 0;
    std::string _placement;
    ResultCallback _callback;
    int _lastErrorCode = 0;

    std::shared_ptr<Platform::IAdsMediationSdk> _sdk;
    int _eventsToken = 0;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace Quarrowe::Common::Ads
