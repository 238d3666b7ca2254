/*
 * Keeps one interstitial unit loaded and turns SDK events into the result of a show. The
 * constructor subscribes a listener and starts the first load; after that a dismissal or a failed
 * display loads again at once, while a failed load waits for a growing delay on the RoutineRunner.
 * Show stores the placement and callback that the later events read; Reward or Fail then clears
 * both and hands the callback to the runner. Dispose ends the subscription and lowers the shared
 * alive flag, which stops a retry that is still waiting.
 */
#include "Quarrowe.Common.Ads/AppLovinInterstitialAdapter.h"

#include <algorithm>
#include <cmath>

#include "Engine/Application.h"
#include "Engine/Logger.h"
#include "Quarrowe.Common.Ads/AppLovinAdManager.h"
#include "Quarrowe.Common.Ads/RoutineRunner.h"
#include "System/String.h"

namespace Quarrowe::Common::Ads {

using Platform::MediationAdFormat;

// _logger is chosen through the _configuration member, because the parameter has already been
// moved from; this relies on _configuration being declared before _logger.
AppLovinInterstitialAdapter::AppLovinInterstitialAdapter(std::shared_ptr<const AdsConfiguration> configuration,
                                                         AppLovinAdManager& manager,
                                                         Engine::Ref<RoutineRunner> routineRunner,
                                                         std::shared_ptr<Platform::IAdsMediationSdk> sdk,
                                                         std::string adUnitId)
    : _configuration(std::move(configuration)), _manager(manager), _routineRunner(std::move(routineRunner)),
      _logger(_configuration->Logger != nullptr ? _configuration->Logger : &Engine::Debug::DefaultLogger()),
      _adUnitId(std::move(adUnitId)), _sdk(std::move(sdk)) {
    Platform::MediationAdListener listener;
    listener.Loaded = [this](const std::string&, const Platform::MediationAdInfo&) {
        _logger->Log(LogTag, "Interstitial loaded.");
        _retryAttempt = 0;
        _lastErrorCode = 0;
        if (_configuration->InterstitialAvailableCallback) _configuration->InterstitialAvailableCallback(IsReady());
    };
    listener.LoadFailed = [this](const std::string&, const Platform::MediationErrorInfo& error) {
        _lastErrorCode = error.Code;
        // The exponent is capped at 6, so the delays run 2, 4, 8, 16, 32, 64 and then stay at 64
        // until a load succeeds and resets the count.
        const double delay = std::pow(2.0, std::min(6, _retryAttempt + 1));
        ++_retryAttempt;
        _logger->LogWarning(LogTag, System::String::Format("Interstitial failed to load! code={0} retryDelay={1} ",
                                                           error.Code, delay) +
                                        System::String::Format("error={0} waterfall={1}", error.Message,
                                                               error.WaterfallDescription));
        if (RoutineRunner* runner = _routineRunner.Get()) {
            // The runner can fire after this adapter is disposed or destroyed, so the routine
            // holds only a weak reference to the flag and checks it before touching this.
            runner->ExecuteWithDelay(static_cast<float>(delay),
                                     [alive = std::weak_ptr<bool>(_alive), this] {
                                         if (const auto living = alive.lock(); living && *living) Load();
                                     });
        }
    };
    listener.Displayed = [this](const std::string&, const Platform::MediationAdInfo&) {
        _logger->Log(LogTag, "Interstitial displayed.");
        _manager.TrackEvent(_placement, "Opened", 0);
        if (_configuration->AdOpenedCallback) _configuration->AdOpenedCallback(AdType::Interstitial);
    };
    listener.Clicked = [this](const std::string&, const Platform::MediationAdInfo&) {
        _logger->Log(LogTag, "Interstitial clicked.");
    };
    listener.RevenuePaid = [this](const std::string&, const Platform::MediationAdInfo& info) {
        _logger->Log(LogTag, "Interstitial revenue paid.");
        _manager.SendAdImpression(info);
    };
    listener.Hidden = [this](const std::string&, const Platform::MediationAdInfo&) {
        _logger->Log(LogTag, "Interstitial dismissed.");
        // Tracked before Reward, because Reward clears _placement. The close callback then runs
        // straight away, ahead of the result, which waits for the runner.
        _manager.TrackEvent(_placement, "Closed", 0);
        Reward();
        if (_configuration->AdClosedCallback) _configuration->AdClosedCallback(AdType::Interstitial);
        Load();
    };
    listener.DisplayFailed = [this](const std::string&, const Platform::MediationErrorInfo& error,
                                    const Platform::MediationAdInfo& info) {
        _logger->LogWarning(LogTag,
                            System::String::Format("Interstitial failed to display! code={0} placement: {1} ",
                                                   error.Code, _placement) +
                                "network=" + info.NetworkName + " creativeId=" + info.CreativeIdentifier + " " +
                                System::String::Format("error={0} waterfall={1}", error.Message,
                                                       error.WaterfallDescription));
        // Like the warning above, this needs _placement, which Fail clears. The SDK's code travels
        // with reason None, and the reload has no back-off.
        _manager.TrackEvent(_placement, "Failed", error.Code);
        Fail(AdFailReason::None, error.Code, error.Message);
        Load();
    };
    // Subscribed before the first Load so that its outcome finds the listener in place.
    _eventsToken = _sdk->SubscribeAdEvents(MediationAdFormat::Interstitial, std::move(listener));
    Load();
}

AppLovinInterstitialAdapter::~AppLovinInterstitialAdapter() { Dispose(); }

bool AppLovinInterstitialAdapter::IsReady() const { return _sdk->IsAdReady(MediationAdFormat::Interstitial, _adUnitId); }

void AppLovinInterstitialAdapter::Load() {
    _logger->Log(LogTag, "Loading interstitial ad. adUnitId=" + _adUnitId);
    if (_configuration->InterstitialAvailableCallback) _configuration->InterstitialAvailableCallback(IsReady());
    _sdk->LoadAd(MediationAdFormat::Interstitial, _adUnitId);
}

void AppLovinInterstitialAdapter::Show(const std::string& placement, ResultCallback callback) {
    _logger->Log(LogTag, "Show interstitial. placement: " + placement);
    if (Engine::Application::IsEditor()) {
        if (callback) callback(true, AdFailReason::None, 0, {});
        return;
    }
    if (IsReady()) {
        // Stored before ShowAd, since the events it sets off read both members.
        _placement = placement;
        _callback = std::move(callback);
        _sdk->ShowAd(MediationAdFormat::Interstitial, _adUnitId, placement);
        return;
    }
    _logger->LogWarning(LogTag, "Interstitial not ready! placement: " + placement);
    if (callback) {
        // A remembered load error takes the place of AdNotReady: with a last code of 5 the caller
        // gets None and 5, with 0 it gets AdNotReady and 0.
        callback(false, _lastErrorCode == 0 ? AdFailReason::AdNotReady : AdFailReason::None, _lastErrorCode,
                 "Ad not ready.");
    }
}

void AppLovinInterstitialAdapter::Clear() {
    _placement.clear();
    _callback = nullptr;
}

void AppLovinInterstitialAdapter::Reward() {
    _logger->Log(LogTag, "Schedule reward on next frame");
    // Moved out first, as Clear would drop it. The scheduled lambda owns the callback and does not
    // use this, so it can still run after the adapter is disposed.
    ResultCallback callback = std::move(_callback);
    Clear();
    if (RoutineRunner* runner = _routineRunner.Get()) {
        runner->ExecuteNextFrame([callback = std::move(callback)] {
            if (callback) callback(true, AdFailReason::None, 0, {});
        });
    }
}

void AppLovinInterstitialAdapter::Fail(AdFailReason reason, int errorCode, const std::string& message) {
    _logger->Log(LogTag, "Schedule failed on next frame");
    ResultCallback callback = std::move(_callback);
    Clear();
    if (RoutineRunner* runner = _routineRunner.Get()) {
        runner->ExecuteNextFrame([callback = std::move(callback), reason, errorCode, message] {
            if (callback) callback(false, reason, errorCode, message);
        });
    }
}

// Can be called more than once, as the destructor calls it too: the token is zeroed after the
// first unsubscription. A show still waiting for its outcome loses its callback without a call.
void AppLovinInterstitialAdapter::Dispose() {
    if (_eventsToken != 0) {
        _sdk->UnsubscribeAdEvents(_eventsToken);
        _eventsToken = 0;
    }
    Clear();
    *_alive = false;
}

} // namespace Quarrowe::Common::Ads
