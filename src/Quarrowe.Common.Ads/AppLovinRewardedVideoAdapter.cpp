/*
 * Runs rewarded videos through a list of ad units and decides whether a show earned its reward. A
 * failed load moves on to the next unit, and a failure at the last one schedules a new round after
 * a growing delay. Show records the placement and callback; a reward event then only sets a flag,
 * which is read when the ad closes or times out. Reward and Fail take the callback away, so a
 * later event finds none to call. Delayed work that uses the adapter goes through Guarded, which
 * checks the shared alive flag.
 */
#include "Quarrowe.Common.Ads/AppLovinRewardedVideoAdapter.h"

#include <algorithm>
#include <cmath>

#include "Engine/Application.h"
#include "Engine/Logger.h"
#include "Quarrowe.Common.Ads/AppLovinAdManager.h"
#include "Quarrowe.Common.Ads/RoutineRunner.h"
#include "System/Exception.h"
#include "System/String.h"

namespace Quarrowe::Common::Ads {

using Platform::MediationAdFormat;

AppLovinRewardedVideoAdapter::AppLovinRewardedVideoAdapter(std::shared_ptr<const AdsConfiguration> configuration,
                                                           AppLovinAdManager& manager,
                                                           Engine::Ref<RoutineRunner> routineRunner,
                                                           std::shared_ptr<Platform::IAdsMediationSdk> sdk,
                                                           std::vector<std::string> adUnitIds)
    : _configuration(std::move(configuration)), _manager(manager), _routineRunner(std::move(routineRunner)),
      _logger(_configuration->Logger != nullptr ? _configuration->Logger : &Engine::Debug::DefaultLogger()),
      _adUnitIds(std::move(adUnitIds)), _sdk(std::move(sdk)) {
    // Thrown before anything is subscribed, as the destructor does not run for a constructor that
    // throws. CurrentAdUnitId needs at least one entry.
    if (_adUnitIds.empty()) throw System::ArgumentException("No rewarded ad unit.");
    if (_configuration->NewClientSegmentation) {
        for (const auto& unit : _adUnitIds) _sdk->SetRewardedAdExtraParameter(unit, "disable_auto_retries", "true");
    }
    Platform::MediationAdListener listener;
    listener.Loaded = [this](const std::string& u, const Platform::MediationAdInfo& i) { OnLoaded(u, i); };
    listener.LoadFailed = [this](const std::string& u, const Platform::MediationErrorInfo& e) { OnLoadFailed(u, e); };
    listener.DisplayFailed = [this](const std::string& u, const Platform::MediationErrorInfo& e,
                                    const Platform::MediationAdInfo& i) { OnDisplayFailed(u, e, i); };
    listener.Displayed = [this](const std::string& u, const Platform::MediationAdInfo& i) { OnDisplayed(u, i); };
    listener.Clicked = [this](const std::string& u, const Platform::MediationAdInfo& i) { OnClicked(u, i); };
    listener.Hidden = [this](const std::string& u, const Platform::MediationAdInfo& i) { OnHidden(u, i); };
    listener.RevenuePaid = [this](const std::string& u, const Platform::MediationAdInfo& i) { OnRevenuePaid(u, i); };
    listener.ReceivedReward = [this](const std::string& u, const Platform::MediationReward&,
                                     const Platform::MediationAdInfo& i) { OnReceivedReward(u, i); };
    _eventsToken = _sdk->SubscribeAdEvents(MediationAdFormat::Rewarded, std::move(listener));
    LoadRewardedAd();
}

AppLovinRewardedVideoAdapter::~AppLovinRewardedVideoAdapter() { Dispose(); }

std::function<void()> AppLovinRewardedVideoAdapter::Guarded(std::function<void()> call) const {
    // The weak pointer covers both ends of the adapter: after Dispose the flag reads false, and
    // after destruction the lock fails.
    return [alive = std::weak_ptr<bool>(_alive), call = std::move(call)] {
        if (const auto living = alive.lock(); living && *living) call();
    };
}

RoutineRunner* AppLovinRewardedVideoAdapter::Runner() const { return _routineRunner.Get(); }

bool AppLovinRewardedVideoAdapter::IsReady() const {
    return _sdk->IsAdReady(MediationAdFormat::Rewarded, CurrentAdUnitId());
}

void AppLovinRewardedVideoAdapter::LoadRewardedAd() {
    if (_currentUnitIdIndex >= static_cast<int>(_adUnitIds.size())) _currentUnitIdIndex = 0;
    _logger->Log(LogTag, "Loading rewarded ad. adUnitId=" + CurrentAdUnitId());
    RewardedVideoAvailabilityChanged();
    _sdk->LoadAd(MediationAdFormat::Rewarded, CurrentAdUnitId());
}

// A ready ad lifts the wait that Show started: the earliest time goes back to MinValue and the
// pending announcement is stopped, so the dispatch below reports true. With no ad ready, nothing
// changes and nothing is reported.
void AppLovinRewardedVideoAdapter::RewardedVideoAvailabilityChanged() {
    if (!IsReady()) return;
    _nextAdAvailable = System::DateTime::MinValue;
    if (_adAvailableRoutine) {
        if (RoutineRunner* runner = Runner()) runner->Stop(_adAvailableRoutine);
        _adAvailableRoutine = {};
    }
    DispatchOnAdAvailable();
}

void AppLovinRewardedVideoAdapter::DispatchOnAdAvailable() {
    // Compares times only and does not ask IsReady. The exact moment counts as available, matching
    // Show, which refuses only while the time lies ahead.
    const bool available = _nextAdAvailable <= _configuration->GetTime();
    if (_configuration->AdAvailableCallback) _configuration->AdAvailableCallback(available);
}

void AppLovinRewardedVideoAdapter::Track(const std::string& action, int errorCode) {
    _manager.TrackEvent(_placement, action, errorCode);
}

void AppLovinRewardedVideoAdapter::OnLoaded(const std::string&, const Platform::MediationAdInfo& info) {
    _logger->Log(LogTag, "Rewarded ad loaded. adUnitId=" + CurrentAdUnitId());
    if (_manager.VerboseLogging()) _logger->Log(LogTag, AppLovinAdManager::ToJson(info));
    _manager.SendAdLoaded(info);
    _retryAttempt = 0;
    _lastErrorCode = 0;
    RewardedVideoAvailabilityChanged();
}

void AppLovinRewardedVideoAdapter::OnLoadFailed(const std::string&, const Platform::MediationErrorInfo& error) {
    _lastErrorCode = error.Code;
    // With NewClientSegmentation this warning is held back while _retryAttempt is 0 to 3, which
    // covers the first four rounds through the list; the error code is remembered either way.
    if (!(_configuration->NewClientSegmentation && _retryAttempt <= MaxSilentRetryAttempts)) {
        _logger->LogWarning(LogTag, System::String::Format("Rewarded ad failed to load! adUnitId={0} code={1} ",
                                                           CurrentAdUnitId(), error.Code) +
                                        System::String::Format("error={0} waterfall={1}", error.Message,
                                                               error.WaterfallDescription));
    }
    // Moving on within the list has no delay and does not count as a retry. With three units,
    // failures at index 0 and 1 load the next unit at once, and the failure at index 2 falls
    // through to the back-off.
    if (_currentUnitIdIndex < static_cast<int>(_adUnitIds.size()) - 1) {
        ++_currentUnitIdIndex;
        LoadRewardedAd();
        return;
    }
    // _retryAttempt counts failed rounds, so the waits are 2, 4, 8, 16, 32 and 64 seconds, then 64
    // for each further round. OnLoaded sets the count back to 0.
    const double delay = std::pow(2.0, std::min(6, _retryAttempt + 1));
    ++_retryAttempt;
    _logger->LogWarning(LogTag, System::String::Format("Retrying all ad units in {0} seconds.", delay));
    if (RoutineRunner* runner = Runner()) {
        runner->ExecuteWithDelay(static_cast<float>(delay), Guarded([this] {
                                     _currentUnitIdIndex = 0;
                                     LoadRewardedAd();
                                 }));
    }
}

// Forgets the current show. Reward and Fail must move _callback out first; setting it to null here
// matters even then, because a moved-from std::function is left in an unspecified state.
void AppLovinRewardedVideoAdapter::ClearShow() {
    _placement.clear();
    _hasBeenRewarded = false;
    _callback = nullptr;
    if (_adTimeoutRoutine) {
        if (RoutineRunner* runner = Runner()) runner->Stop(_adTimeoutRoutine);
        _adTimeoutRoutine = {};
    }
}

void AppLovinRewardedVideoAdapter::Show(const std::string& placement, ResultCallback callback) {
    // This refusal comes before ClearShow, so it leaves a show in progress, with its callback and
    // timeout, untouched.
    if (_nextAdAvailable > _configuration->GetTime()) {
        if (callback) callback(false, AdFailReason::AdNotReady, 0, "Not available yet!");
        return;
    }
    ClearShow();
    // The wait counts from the request, even if no ad turns out to be ready. With a minimum of 30
    // seconds, a request at 12:00:00 blocks others until 12:00:30, unless a ready ad lifts the
    // wait sooner.
    if (_configuration->MinTimeBetweenAds != System::TimeSpan::Zero) {
        _nextAdAvailable = _configuration->GetTime() + _configuration->MinTimeBetweenAds;
        if (RoutineRunner* runner = Runner()) {
            _adAvailableRoutine =
                runner->ExecuteWithDelay(_configuration->MinTimeBetweenAds, Guarded([this] { DispatchOnAdAvailable(); }));
        }
    }
    if (Engine::Application::IsEditor()) {
        if (callback) callback(true, AdFailReason::None, 0, {});
        return;
    }
    // Uses the argument instead of Track, since ClearShow has emptied _placement and it is set
    // again only once the ad is known to be ready.
    _manager.TrackEvent(placement, "Requested", 0);
    if (IsReady()) {
        // The show's state and its timeout are in place before ShowAd, because the events that
        // follow rely on them.
        _placement = placement;
        _hasBeenRewarded = false;
        _callback = std::move(callback);
        if (!_adTimeoutRoutine && _configuration->IsTimeoutEnabled) {
            if (RoutineRunner* runner = Runner()) {
                _adTimeoutRoutine =
                    runner->ExecuteWithDelaySpecial(_configuration->TimeoutDuration, Guarded([this] { OnTimeout(); }));
            }
        }
        _sdk->ShowAd(MediationAdFormat::Rewarded, CurrentAdUnitId(), placement);
        return;
    }
    _logger->LogWarning(LogTag, "Video reward not available. placement=" + placement);
    // With NewClientSegmentation, a load error is passed on only from the fourth failed round.
    // With a last code of 5, a _retryAttempt of 3 gives AdNotReady and 0, while 4 gives None and
    // 5.
    const int code = _configuration->NewClientSegmentation && _retryAttempt < 4 ? 0 : _lastErrorCode;
    const AdFailReason reason = code == 0 ? AdFailReason::AdNotReady : AdFailReason::None;
    if (callback) callback(false, reason, code, "Ad not ready.");
}

void AppLovinRewardedVideoAdapter::OnDisplayed(const std::string&, const Platform::MediationAdInfo&) {
    _logger->Log(LogTag, "Rewarded ad displayed. adUnitId=" + CurrentAdUnitId());
    Track("Opened");
    if (_configuration->AdOpenedCallback) _configuration->AdOpenedCallback(AdType::RewardedVideo);
}

void AppLovinRewardedVideoAdapter::OnClicked(const std::string&, const Platform::MediationAdInfo&) {
    _logger->Log(LogTag, "Rewarded ad clicked. adUnitId=" + CurrentAdUnitId());
}

void AppLovinRewardedVideoAdapter::OnReceivedReward(const std::string&, const Platform::MediationAdInfo&) {
    _logger->Log(LogTag, "Rewarded ad received reward. adUnitId=" + CurrentAdUnitId() + " placement=" + _placement);
    Track("Rewarded");
    // Only remembered here: the callback waits for Close or OnTimeout to read the flag.
    _hasBeenRewarded = true;
}

void AppLovinRewardedVideoAdapter::OnRevenuePaid(const std::string&, const Platform::MediationAdInfo& info) {
    _logger->Log(LogTag, "Rewarded ad revenue paid. adUnitId=" + CurrentAdUnitId() + " placement=" + _placement);
    _manager.SendAdImpression(info);
}

void AppLovinRewardedVideoAdapter::OnHidden(const std::string&, const Platform::MediationAdInfo&) {
    _logger->Log(LogTag, "Rewarded ad dismissed. adUnitId=" + CurrentAdUnitId());
    // Track must come before Close, which ends in ClearShow and so empties _placement. The close
    // callback runs ahead of the show's result, and the next load starts from the first unit
    // again.
    Track("Closed");
    Close();
    if (_configuration->AdClosedCallback) _configuration->AdClosedCallback(AdType::RewardedVideo);
    _currentUnitIdIndex = 0;
    LoadRewardedAd();
}

void AppLovinRewardedVideoAdapter::OnDisplayFailed(const std::string&, const Platform::MediationErrorInfo& error,
                                                   const Platform::MediationAdInfo& info) {
    _logger->LogWarning(LogTag,
                        System::String::Format("Rewarded ad failed to display! adUnitId={0} code={1} placement={2} ",
                                               CurrentAdUnitId(), error.Code, _placement) +
                            "network=" + info.NetworkName + " creativeId=" + info.CreativeIdentifier + " " +
                            System::String::Format("error={0} waterfall={1}", error.Message,
                                                   error.WaterfallDescription));
    // Tracked while _placement is still set, as Fail clears it. The index is kept, so the reload
    // asks for the same unit without a delay.
    Track("Failed", error.Code);
    Fail(AdFailReason::None, error.Code, error.Message);
    LoadRewardedAd();
}

void AppLovinRewardedVideoAdapter::Close() {
    _logger->Log(LogTag, System::String::Format("Ad closed! rewarded={0}", _hasBeenRewarded));
    if (_adTimeoutRoutine) {
        if (RoutineRunner* runner = Runner()) runner->Stop(_adTimeoutRoutine);
        _adTimeoutRoutine = {};
    }
    if (_hasBeenRewarded) {
        Reward();
    } else {
        Fail(AdFailReason::Unknown, 0, "Ad closed without reward.");
    }
}

void AppLovinRewardedVideoAdapter::OnTimeout() {
    // The handle is dropped first so that ClearShow does not stop the routine that is running now.
    // The ad itself is not closed here; when Hidden arrives later, _callback is already empty and
    // that second result goes nowhere.
    _adTimeoutRoutine = {};
    _logger->Log(LogTag, "Ad timed out.");
    if (_hasBeenRewarded) {
        Reward();
    } else {
        Fail(AdFailReason::Unknown, 0, "Ad timed out without reward.");
    }
}

void AppLovinRewardedVideoAdapter::Reward() {
    _logger->Log(LogTag, "Schedule reward on next frame");
    // ClearShow would drop the callback, so it is moved out first. The lambda does not use the
    // adapter and therefore needs no Guarded.
    ResultCallback callback = std::move(_callback);
    ClearShow();
    if (RoutineRunner* runner = Runner()) {
        runner->ExecuteNextFrame([callback = std::move(callback)] {
            if (callback) callback(true, AdFailReason::None, 0, {});
        });
    }
}

void AppLovinRewardedVideoAdapter::Fail(AdFailReason reason, int errorCode, const std::string& message) {
    _logger->Log(LogTag, "Schedule failed on next frame");
    ResultCallback callback = std::move(_callback);
    ClearShow();
    if (RoutineRunner* runner = Runner()) {
        // The message is captured by copy, since the reference may not outlive this call.
        runner->ExecuteNextFrame([callback = std::move(callback), reason, errorCode, message] {
            if (callback) callback(false, reason, errorCode, message);
        });
    }
}

void AppLovinRewardedVideoAdapter::Dispose() {
    // A zero token means no subscription, so a second Dispose, such as the destructor's, skips
    // this step.
    if (_eventsToken != 0) {
        _sdk->UnsubscribeAdEvents(_eventsToken);
        _eventsToken = 0;
    }
    ClearShow();
    // The two timers are stopped through their handles; a waiting load retry has none, so lowering
    // the alive flag is what keeps it from loading.
    if (_adAvailableRoutine) {
        if (RoutineRunner* runner = Runner()) runner->Stop(_adAvailableRoutine);
        _adAvailableRoutine = {};
    }
    *_alive = false;
}

} // namespace Quarrowe::Common::Ads
