/*
 * Drives the mediation SDK for the game: it passes the player's settings on, builds an adapter for
 * each ad kind that has a unit, and wraps each show with authorization, input blocking and failure
 * mapping. Init must run first, and the adapters appear only when the SDK's initialized event
 * reaches OnSdkInitialized; until then shows answer AdNotReady. A show passes through
 * WithTrackingAuthorization, blocks input, schedules a timed release and hands over to the
 * adapter, whose result unblocks input and reaches the game's callback. Delayed work checks a
 * shared alive flag, which Dispose clears.
 */
#include "Quarrowe.Common.Ads/AppLovinAdManager.h"

#include <nlohmann/json.hpp>

#include "Engine/Application.h"
#include "Engine/Logger.h"
#include "Engine/Object.h"
#include "Engine/SceneObject.h"
#include "Quarrowe.Common.Ads/AppLovinInterstitialAdapter.h"
#include "Quarrowe.Common.Ads/AppLovinRewardedVideoAdapter.h"
#include "Quarrowe.Common.Ads/RoutineRunner.h"
#include "System/Exception.h"
#include "System/String.h"

namespace Quarrowe::Common::Ads {

// Members are initialized in the order the class declares them, and _logger comes before
// _configuration, so config is read before it is moved from. The null test in that initializer
// lets a null config get as far as the throw in the body.
AppLovinAdManager::AppLovinAdManager(std::shared_ptr<const AdsConfiguration> config,
                                     std::shared_ptr<const AppLovinConfiguration> pluginConfiguration)
    : _logger(config && config->Logger != nullptr ? config->Logger : &Engine::Debug::DefaultLogger()),
      _configuration(std::move(config)), _pluginConfiguration(std::move(pluginConfiguration)),
      _sdk(Platform::AdsMediationSdk::Current()) {
    if (!_configuration) throw System::ArgumentNullException("config");
}

// Defined here because the adapters are only forward declared in the header, and unique_ptr needs
// their full types to delete them.
AppLovinAdManager::~AppLovinAdManager() { Dispose(); }

void AppLovinAdManager::Init() {
    _logger->Log(LogTag, "Initializing AppLovin...");
    Engine::SceneObject* host = Engine::SceneObject::Create(RunnerObjectName);
    // The runner carries the delayed input release, so its object has to survive scene changes.
    Engine::Object::DontDestroyOnLoad(host);
    _routineRunner = host->AddComponent<RoutineRunner>();
    // Subscribed before InitializeSdk so that the event cannot be missed. The handler captures
    // this, which is why Dispose unsubscribes if the event has not come yet.
    _initializedToken = _sdk->SubscribeInitialized(
        [this](const Platform::MediationSdkConfiguration& configuration) { OnSdkInitialized(configuration); });
    _sdk->SetVerboseLogging(VerboseLogging());
    _sdk->SetUserId(_configuration->UserId);
    // Consent that was never set is not sent at all, which keeps "unknown" distinct from a
    // refusal.
    if (_configuration->UserConsent.has_value()) _sdk->SetHasUserConsent(*_configuration->UserConsent);
    if (_configuration->UserSegments.has_value() && !_configuration->UserSegments->empty()) {
        Platform::IAdsMediationSdk::Segments segments;
        for (const auto& segment : *_configuration->UserSegments) segments.emplace_back(segment.Key, segment.Values);
        _sdk->SetSegmentCollection(segments);
    }
    // Comes last, after the user id, consent and segments have been handed over, so the SDK starts
    // with them in place.
    _sdk->InitializeSdk();
}

void AppLovinAdManager::OnSdkInitialized(const Platform::MediationSdkConfiguration&) {
    // Unsubscribing on the first event keeps a repeated one from replacing adapters that are
    // already in use. Zero stands for no subscription, so Dispose will not unsubscribe a second
    // time.
    if (_initializedToken != 0) {
        _sdk->UnsubscribeInitialized(_initializedToken);
        _initializedToken = 0;
    }
    _logger->Log(LogTag, "AppLovin SDK is initialized");
    std::vector<std::string> rewardedUnits;
    // With new segmentation the rewarded adapter gets the whole list of units; otherwise it gets
    // at most the one unit found for the configured segment. Without a plugin configuration the
    // list stays empty and no rewarded adapter is made.
    if (_configuration->NewClientSegmentation) {
        if (_pluginConfiguration) rewardedUnits = _pluginConfiguration->RewardedAdUnitIds();
        if (rewardedUnits.empty()) _logger->LogWarning(LogTag, "No Rewarded Ad Unit Ids found!");
    } else if (_pluginConfiguration) {
        std::string unit = _pluginConfiguration->GetRewardedAdUnitId(_configuration->Segment);
        if (!unit.empty()) {
            _logger->Log(LogTag, "Initializing AppLovin Rewarded Video...");
            rewardedUnits.push_back(std::move(unit));
        }
    }
    if (!rewardedUnits.empty()) {
        _rewardedVideoAdapter = std::make_unique<AppLovinRewardedVideoAdapter>(_configuration, *this, _routineRunner,
                                                                               _sdk, std::move(rewardedUnits));
    }
    // The interstitial goes by segment in both modes. An empty id means there is no unit, so the
    // adapter stays null and ShowInterstitial answers AdNotReady.
    const std::string interstitialUnit =
        _pluginConfiguration ? _pluginConfiguration->GetInterstitialAdUnitId(_configuration->Segment) : std::string();
    if (!interstitialUnit.empty()) {
        _logger->Log(LogTag, "Initializing AppLovin Interstitial...");
        _interstitialAdapter =
            std::make_unique<AppLovinInterstitialAdapter>(_configuration, *this, _routineRunner, _sdk, interstitialUnit);
    }
}

void AppLovinAdManager::ShowDebugger() {
    if (_sdk->IsInitialized()) _sdk->ShowMediationDebugger();
}

bool AppLovinAdManager::IsRewardedVideoAvailable() const {
    // The null test covers the time before the SDK is initialized as well as a setup without a
    // rewarded unit.
    return _rewardedVideoAdapter != nullptr && _rewardedVideoAdapter->IsReady();
}

bool AppLovinAdManager::IsInterstitialAvailable() const {
    return _interstitialAdapter != nullptr && _interstitialAdapter->IsReady();
}

// Without an adapter the answer is the earliest possible date, so a caller comparing it with the
// current time sees no waiting period; IsRewardedVideoAvailable tells whether an ad can be shown.
System::DateTime AppLovinAdManager::NextAdAvailable() const {
    return _rewardedVideoAdapter ? _rewardedVideoAdapter->NextAdAvailable() : System::DateTime::MinValue;
}

// The game's callback may run the continuation later, perhaps after a consent dialog, or not at
// all. The continuation therefore holds only a weak reference to the alive flag and does nothing
// once the manager is disposed. Without such a callback the show runs at once.
void AppLovinAdManager::WithTrackingAuthorization(std::function<void()> show) {
    std::function<void()> guarded = [alive = std::weak_ptr<bool>(_alive), show = std::move(show)] {
        if (const auto living = alive.lock(); living && *living) show();
    };
    if (_configuration->CheckTrackingAuthorizationCallback) {
        _configuration->CheckTrackingAuthorizationCallback(std::move(guarded));
    } else {
        guarded();
    }
}

void AppLovinAdManager::DisableUserInteractions() {
    if (_configuration->UserInteractionCallback) _configuration->UserInteractionCallback(false);
}

void AppLovinAdManager::EnableUserInteractions() {
    if (_configuration->UserInteractionCallback) _configuration->UserInteractionCallback(true);
}

// Gives input back after 3 seconds even if the adapter has not answered. The timer is not
// cancelled by an earlier result, so UserInteractionCallback can receive true more than once for
// one show and has to tolerate that. Nothing is scheduled when the runner no longer exists.
void AppLovinAdManager::ScheduleInteractionRelease() {
    if (RoutineRunner* runner = _routineRunner.Get()) {
        runner->ExecuteWithDelay(3.0F, [alive = std::weak_ptr<bool>(_alive), this] {
            if (const auto living = alive.lock(); living && *living) EnableUserInteractions();
        });
    }
}

void AppLovinAdManager::ShowRewardedVideo(std::shared_ptr<const IAdData> adData, RewardedVideoCallback callback) {
    // Checked before authorization, so a null argument throws to the caller directly and not from
    // inside a later continuation.
    if (!adData) throw System::ArgumentNullException("adData");
    WithTrackingAuthorization([this, adData, callback = std::move(callback)] {
        if (!_rewardedVideoAdapter) {
            // Input has not been blocked yet on this path, so there is nothing to release before
            // returning.
            if (callback) callback(adData->RewardWhenFailed(AdFailReason::AdNotReady), false, AdFailReason::AdNotReady);
            return;
        }
        // Blocking and the timed release both come before Show, so a result that arrives during
        // the call still finds input blocked first and unblocks it afterwards.
        DisableUserInteractions();
        ScheduleInteractionRelease();
        const std::string placement = adData->Placement();
        _rewardedVideoAdapter->Show(
            placement, [this, adData, placement, callback](bool success, AdFailReason reason, int code,
                                                           const std::string& message) {
                // A reason given by the adapter wins; the code is consulted only when there is
                // none. For example, None with code 204 becomes NoAdsToShow while online, and None
                // with code 0 stays None.
                if (reason == AdFailReason::None) reason = GetVideoAdFailReason(code);
                // A successful show counts as rewarded; after a failure the ad data decides, based
                // on the mapped reason.
                bool rewarded = true;
                if (!success) {
                    rewarded = adData->RewardWhenFailed(reason);
                    _logger->LogWarning(LogTag, "VideoAd failed. placement: " + placement + ". " +
                                                    System::String::Format("rewarded: {0}. code: {1}. reason {2}. ",
                                                                           rewarded, code, System::ToString(reason)) +
                                                    "message: " + message);
                }
                // Input is released before the game's callback, so the callback runs with the
                // player already able to act and may block input again itself.
                EnableUserInteractions();
                if (callback) callback(rewarded, success, reason);
            });
    });
}

// Follows the same path as ShowRewardedVideo, but the callback receives only the reason.
// RewardWhenFailed is asked here just for the log line, and its answer is not passed on.
void AppLovinAdManager::ShowInterstitial(std::shared_ptr<const IAdData> adData, InterstitialCallback callback) {
    if (!adData) throw System::ArgumentNullException("adData");
    WithTrackingAuthorization([this, adData, callback = std::move(callback)] {
        if (!_interstitialAdapter) {
            if (callback) callback(AdFailReason::AdNotReady);
            return;
        }
        DisableUserInteractions();
        ScheduleInteractionRelease();
        const std::string placement = adData->Placement();
        _interstitialAdapter->Show(placement, [this, adData, placement, callback](bool success, AdFailReason reason,
                                                                                  int code, const std::string& message) {
            if (reason == AdFailReason::None) reason = GetVideoAdFailReason(code);
            if (!success) {
                _logger->LogWarning(
                    LogTag, System::String::Format("Interstitial failed. placement: {0}. rewarded: {1}. ", placement,
                                                   adData->RewardWhenFailed(reason)) +
                                System::String::Format("code: {0}. reason {1}. message: {2}", code,
                                                       System::ToString(reason), message));
            }
            EnableUserInteractions();
            if (callback) callback(reason);
        });
    });
}

// The order of the tests matters. Zero is settled first, so being offline does not turn a result
// without an error into a failure. Reachability comes next and overrides the code: 204 gives
// NoInternetConnection while offline but NoAdsToShow while online. Online, -1009 still maps to
// NoInternetConnection, and a code not listed here, such as 7, gives Unknown.
AdFailReason AppLovinAdManager::GetVideoAdFailReason(int errorCode) {
    if (errorCode == 0) return AdFailReason::None;
    if (Engine::Application::InternetReachability() == Engine::NetworkReachability::NotReachable) {
        return AdFailReason::NoInternetConnection;
    }
    if (errorCode == 204 || errorCode == -5001) return AdFailReason::NoAdsToShow;
    if (errorCode == -1000 || errorCode == -1001 || errorCode == -1009) return AdFailReason::NoInternetConnection;
    return AdFailReason::Unknown;
}

// Events without a placement are dropped. Only a KeyNotFoundException from the game's callback is
// logged and swallowed; other exceptions pass through to the adapter that raised the event.
void AppLovinAdManager::TrackEvent(const std::string& placement, const std::string& action, int errorCode) {
    if (placement.empty() || !_configuration->EventTrackingCallback) return;
    try {
        _configuration->EventTrackingCallback(placement, action, errorCode);
    } catch (const System::KeyNotFoundException& error) {
        _logger->LogWarning(LogTag, "Failed to send tracking event! placement: " + placement + " action: " + action +
                                        " message: " + error.Message());
    }
}

// The country comes from the SDK's configuration, not from the ad, so it is the same for ads of
// different networks. The platform and currency are fixed texts.
AdInfo AppLovinAdManager::ToAdInfo(const Platform::MediationAdInfo& adInfo) const {
    AdInfo info;
    info.Platform = "AppLovin";
    info.AdSource = adInfo.NetworkName;
    info.AdUnit = adInfo.AdUnitIdentifier;
    info.AdFormat = adInfo.AdFormat;
    info.Currency = "USD";
    info.Revenue = adInfo.Revenue;
    info.RevenuePrecision = adInfo.RevenuePrecision;
    info.Placement = adInfo.Placement;
    info.Country = _sdk->SdkConfiguration().CountryCode;
    return info;
}

// Uses ordered_json so the keys keep the order written here; the plain json type would sort them
// by name. Unlike ToAdInfo, this includes the creative's identifier.
std::string AppLovinAdManager::ToJson(const Platform::MediationAdInfo& adInfo) {
    nlohmann::ordered_json json;
    json["NetworkName"] = adInfo.NetworkName;
    json["AdUnitIdentifier"] = adInfo.AdUnitIdentifier;
    json["AdFormat"] = adInfo.AdFormat;
    json["Revenue"] = adInfo.Revenue;
    json["RevenuePrecision"] = adInfo.RevenuePrecision;
    json["Placement"] = adInfo.Placement;
    json["CreativeIdentifier"] = adInfo.CreativeIdentifier;
    return json.dump();
}

// The two callbacks are independent: with both set, one impression is delivered twice, once as
// separate values and once as an AdInfo.
void AppLovinAdManager::SendAdImpression(const Platform::MediationAdInfo& adInfo) {
    if (_configuration->AdImpressionCallback) {
        _configuration->AdImpressionCallback("AppLovin", adInfo.NetworkName, adInfo.AdUnitIdentifier, adInfo.AdFormat,
                                             "USD", adInfo.Revenue);
    }
    if (_configuration->AdImpressionInfoCallback) _configuration->AdImpressionInfoCallback(ToAdInfo(adInfo));
}

void AppLovinAdManager::SendAdLoaded(const Platform::MediationAdInfo& adInfo) {
    if (_configuration->AdLoadedCallback) _configuration->AdLoadedCallback(ToAdInfo(adInfo));
}

// Also runs from the destructor, so after an explicit call it runs twice. The token and runner are
// cleared for that reason, but the adapters are kept, so their own Dispose has to accept a second
// call.
void AppLovinAdManager::Dispose() {
    if (_initializedToken != 0) {
        _sdk->UnsubscribeInitialized(_initializedToken);
        _initializedToken = 0;
    }
    if (_rewardedVideoAdapter) _rewardedVideoAdapter->Dispose();
    if (_interstitialAdapter) _interstitialAdapter->Dispose();
    if (RoutineRunner* runner = _routineRunner.Get()) {
        // Stops the pending delayed releases before their host object is destroyed.
        runner->StopAll();
        Engine::Object::Destroy(runner->SceneObject());
    }
    // Emptied so that a second Dispose does not destroy the host again and
    // ScheduleInteractionRelease finds no runner.
    _routineRunner = {};
    *_alive = false;
}

} // namespace Quarrowe::Common::Ads
