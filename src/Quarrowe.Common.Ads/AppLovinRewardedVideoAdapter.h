#pragma once
// Rewarded videos over the mediation SDK: several ad units tried in turn, then a retry of the whole
// list with exponential back-off; a minimum time between show requests; an optional timeout; the
// reward decision. A result is delivered at the end of the frame of the SDK event that decided it,
// and only the first result of a show reaches its callback.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Ref.h"
#include "Engine/Routine.h"
#include "Platform/AdsMediationSdk.h"
#include "Quarrowe.Common.Ads/AdsConfiguration.h"

namespace Engine {
class Logger;
}

namespace Quarrowe::Common::Ads {

class AppLovinAdManager;
class RoutineRunner;

class AppLovinRewardedVideoAdapter {
public:
    static constexpr int MaxSilentRetryAttempts = 3;
    static constexpr const char* LogTag = "AppLovinRewardedVideoAdapter";
    // success, reason, SDK error code, message (empty for none).
    using ResultCallback =
        std::function<void(bool success, AdFailReason reason, int errorCode, const std::string& errorMessage)>;

    // adUnitIds is not empty.
    AppLovinRewardedVideoAdapter(std::shared_ptr<const AdsConfiguration> configuration, AppLovinAdManager& manager,
                                 Engine::Ref<RoutineRunner> routineRunner,
                                 std::shared_ptr<Platform::IAdsMediationSdk> sdk, std::vector<std::string> adUnitIds);
    ~AppLovinRewardedVideoAdapter();
    AppLovinRewardedVideoAdapter(const AppLovinRewardedVideoAdapter&) = delete;
    AppLovinRewardedVideoAdapter& operator=(const AppLovinRewardedVideoAdapter&) = delete;

    const std::string& CurrentAdUnitId() const { return _adUnitIds.at(static_cast<std::size_t>(_currentUnitIdIndex)); }
    System::DateTime NextAdAvailable() const noexcept { return _nextAdAvailable; }
    bool IsReady() const;
    int RetryAttempt() const noexcept { return _retryAttempt; }

    void Show(const std::string& placement, ResultCallback callback);
    void Dispose();

private:
    void LoadRewardedAd();
    void RewardedVideoAvailabilityChanged();
    void DispatchOnAdAvailable();
    void ClearShow();
    void Close();
    void OnTimeout();
    void Reward();
    void Fail(AdFailReason reason, int errorCode, const std::string& message);
    void Track(const std::string& action, int errorCode = 0);

    void OnLoaded(const std::string& unit, const Platform::MediationAdInfo& info);
    void OnLoadFailed(const std::string& unit, const Platform::MediationErrorInfo& error);
    void OnDisplayed(const std::string& unit, const Platform::MediationAdInfo& info);
    void OnClicked(const std::string& unit, const Platform::MediationAdInfo& info);
    void OnReceivedReward(const std::string& unit, const Platform::MediationAdInfo& info);
    void OnRevenuePaid(const std::string& unit, const Platform::MediationAdInfo& info);
    void OnHidden(const std::string& unit, const Platform::MediationAdInfo& info);
    void OnDisplayFailed(const std::string& unit, const Platform::MediationErrorInfo& error,
                         const Platform::MediationAdInfo& info);
    // Runs call unless this adapter is gone by then.
    std::function<void()> Guarded(std::function<void()> call) const;
    RoutineRunner* Runner() const;

    std::shared_ptr<const AdsConfiguration> _configuration;
    AppLovinAdManager& _manager;
    Engine::Ref<RoutineRunner> _routineRunner;
    Engine::Logger* _logger;
    std::vector<std::string> _adUnitIds;
    int _currentUnitIdIndex = 0;
    int _retryAttempt = 0;
    System::DateTime _nextAdAvailable = System::DateTime::MinValue;
    Engine::RoutineHandle _adTimeoutRoutine;
    Engine::RoutineHandle _adAvailableRoutine;
    std::string _placement;
    bool _hasBeenRewarded = false;
    ResultCallback _callback;
    int _lastErrorCode = 0;

    std::shared_ptr<Platform::IAdsMediationSdk> _sdk;
    int _eventsToken = 0;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace Quarrowe::Common::Ads
