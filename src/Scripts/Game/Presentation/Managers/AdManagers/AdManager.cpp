/*
 * Stands between the game and the ad wrapper: Init builds the wrapper from settings, models and
 * the host's hooks, ShowRewardedVideo hands it a request, and OnWrapperAnswer turns its answer
 * into a reward command and the caller's callback. Callbacks look the context up again when they
 * run, since it may have gone or changed by then. A shared token, replaced by Dispose, tells those
 * that act for this manager whether their wrapper is still current. Until Init has built a
 * wrapper, the queries and requests answer as if there were no ads.
 */
#include "Scripts/Game/Presentation/Managers/AdManagers/AdManager.h"

#include <utility>

#include "Platform/AdInfo.h"
#include "Quarrowe.Common.Ads/AdsConfiguration.h"
#include "Quarrowe.Common.Ads/AppLovinAdManager.h"
#include "Quarrowe.Common.Ads/AppLovinConfiguration.h"
#include "Quarrowe.Common.Ads/IAds.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "Scripts/Definitions/DefinitionExtensions.h"
#include "Scripts/Definitions/GameSettingDefinition.h"
#include "Scripts/Game/Model/Ad/AdSettingModel.h"
#include "Scripts/Game/Model/IGameModelContext.h"
#include "Scripts/Game/Model/Player/IPlayerModel.h"
#include "Scripts/Game/Model/VideoAd/IVideoAdModel.h"
#include "Scripts/Game/Model/VideoAd/SetVideoAdWatchedCommand.h"
#include "Scripts/Game/Model/VideoAd/VideoAdData.h"
#include "Scripts/Game/Other/AutomaticGameReloaderManager.h"
#include "Scripts/Game/Presentation/Managers/AdManagers/AdServices.h"
#include "Scripts/Game/Presentation/Managers/AppsFlyerManager.h"
#include "Scripts/Game/Presentation/Managers/INotificationManager.h"
#include "Scripts/Game/Presentation/Managers/InputManager.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"
#include "Scripts/Game/Presentation/Managers/TrackingAuthorizationManager.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "System/Enum.h"
#include "System/TimeSpan.h"

namespace Game::Presentation::Managers {

namespace {

namespace Ads = Quarrowe::Common::Ads;

// The wrapper's view of one placement: a copy of its data at the request, so that a model
// replaced while the ad plays leaves nothing dangling.
class PlacementAdData final : public Ads::IAdData {
public:
    explicit PlacementAdData(Game::Model::VideoAd::VideoAdData data) : _data(std::move(data)) {}
    std::string Placement() const override { return _data.Placement(); }
    bool RewardWhenFailed(AdFailReason failReason) const override { return _data.RewardWhenFailed(failReason); }

private:
    Game::Model::VideoAd::VideoAdData _data;
};

// Signed: the result is negative when the second time lies after the first, which then counts as
// below any limit of zero or more.
double SecondsSince(System::DateTime now, System::DateTime then) { return (now - then).TotalSeconds(); }

// Null without a game model, so callers test the result before they use it.
template <class T>
const T* Model(const PresentationServices& services) {
    return services.GameModel != nullptr ? services.GameModel->GetReadOnly<T>() : nullptr;
}


} // namespace

AdManager::AdManager() : _alive(std::make_shared<bool>(true)) {}

AdManager::~AdManager() = default;

// One set of hooks for the whole process, built at first use. Each hook is tested before it is
// called, so a host may fill in only some of them.
AdServices& AdManager::Host() {
    static AdServices services;
    return services;
}

// Without definitions every limit is 0. In OnWrapperAnswer that means any later moment passes the
// fail_reward_timeout test, and no wait is too short for auto_reward_time.
float AdManager::SettingSeconds(const char* key) const {
    PresentationContext* context = Context();
    if (context == nullptr || context->Services().Definitions == nullptr) return 0.0F;
    return ::Definitions::DefinitionExtensions::GetSetting(*context->Services().Definitions, "ads", key)->Get(0.0F);
}

void AdManager::Init() {
    PresentationContext& context = Require(Context());
    PresentationServices& services = context.Services();
    const AdServices& host = Host();

    std::string userId;
    if (const auto* player = Model<Game::Model::Player::IPlayerModel>(services)) userId = player->Id();

    std::shared_ptr<const Ads::AppLovinConfiguration> plugin =
        host.PluginConfiguration ? host.PluginConfiguration() : nullptr;
    // No wrapper is built without the plugin's configuration; the game runs on without ads.
    if (plugin == nullptr) {
        Log::Warning("Missing AppLovin configuration!", LogTag);
        return;
    }

    // The duration counts only when enable_timeout is exactly 1: with 1 and a timeout_duration of
    // 8 the wrapper gets 8 seconds, with any other switch value it gets 0.
    const float timeout =
        ::Definitions::DefinitionExtensions::GetSetting(Require(services.Definitions), "ads", "enable_timeout")->Get(0) == 1
            ? SettingSeconds("timeout_duration")
            : 0.0F;

    std::weak_ptr<bool> alive = _alive;
    Ads::AdsConfiguration::Builder builder(userId);
    // Without a tracking manager the continuation is run directly, since nothing else here would
    // call it.
    builder.WithCheckTrackingAuthorizationCallback([](std::function<void()> continuation) {
        PresentationContext* current = Context();
        TrackingAuthorizationManager* tracking = current != nullptr ? current->TrackingAuthorization() : nullptr;
        if (tracking != nullptr) {
            tracking->CheckTrackingAuthorization(continuation);
        } else if (continuation) {
            continuation();
        }
    });
    // Each impression goes to two independent receivers, the host's hook and the attribution
    // manager; either may be absent without holding back the other.
    builder.WithAdImpressionCallback(Ads::IAds::AdImpressionCallback(
        [](const std::string& platform, const std::string& adSource, const std::string& adUnit,
           const std::string& adFormat, const std::string& currency, double value) {
            if (const AdServices& current = Host(); current.SendAdImpression) {
                current.SendAdImpression(platform, adSource, adUnit, adFormat, currency, value);
            }
            PresentationContext* now = Context();
            if (auto* attribution = now != nullptr ? now->GetManager<AppsFlyerManager>() : nullptr) {
                Platform::AdInfo info;
                info.Platform = platform;
                info.AdSource = adSource;
                info.AdUnit = adUnit;
                info.AdFormat = adFormat;
                info.Currency = currency;
                info.Revenue = value;
                attribution->SendAdImpression(info);
            }
        }));
    builder.WithAdLoadedCallback([](const Ads::AdInfo& adInfo) {
        if (const AdServices& current = Host(); current.TrackAdLoaded) current.TrackAdLoaded(adInfo);
    });
    builder.WithEventTrackingCallback([](const std::string& placement, const std::string& action, int errorCode) {
        if (const AdServices& current = Host(); current.TrackAdState) current.TrackAdState(placement, action, errorCode);
    });
    // The wrapper reckons with the same server clock as the request and answer times below, and
    // falls back to the device's UTC time only without a context.
    builder.WithTimeProvider([] {
        PresentationContext* current = Context();
        return current != nullptr ? current->Services().ServerNow() : System::DateTime::UtcNow();
    });
    builder.WithTimeoutDuration(System::TimeSpan::FromSeconds(timeout));
    builder.WithMinTimeBetweenAds(System::TimeSpan::FromSeconds(MinSecondsBetweenAds));
    // Only the weak token is captured, not the manager itself, so a late notice after Dispose is
    // dropped without touching the manager.
    builder.WithAdAvailableCallback([alive](bool available) {
        if (alive.expired() || Context() == nullptr) return;
        if (auto* bus = Context()->Services().EventAggregator) bus->TriggerAsync(AdEvents::OnAdAvailable{available});
    });
    builder.WithUserInteractionCallback([alive](bool enabled) {
        if (alive.expired() || Context() == nullptr) return;
        InputManager* input = Context()->Input();
        if (input == nullptr) return;
        if (enabled) {
            input->EnableUserInteractions();
        } else {
            input->DisableUserInteractions();
        }
    });
    // Consent is set up front only when the host has no RequireConsent hook or the hook returns
    // false; otherwise the builder is told nothing about it here.
    if (!(host.RequireConsent && host.RequireConsent())) builder.WithUserConsent(true);
    if (const auto* adSetting = Model<Game::Model::Ad::IAdSettingModel>(services);
        adSetting != nullptr && !adSetting->SegmentName().empty()) {
        builder.WithSegment(adSetting->SegmentName());
    }

    std::shared_ptr<const Ads::AdsConfiguration> configuration = builder.Build();
    // The host's factory takes precedence over the AppLovin manager. It may return null, which
    // leaves the manager without ads.
    if (host.CreateWrapper) {
        _ads = host.CreateWrapper(configuration, plugin);
    } else {
        _ads = std::make_shared<Ads::AppLovinAdManager>(configuration, plugin);
    }
    if (_ads != nullptr) _ads->Init();
}

void AdManager::Dispose() {
    // Answers still coming from the old wrapper find their token gone.
    _alive = std::make_shared<bool>(true);
    _ads.reset();
}

bool AdManager::IsRewardedVideoAvailable() const { return _ads != nullptr && _ads->IsRewardedVideoAvailable(); }

System::DateTime AdManager::NextAdAvailable() const {
    // The earliest possible time reads as "no wait", not as "an ad is ready";
    // IsRewardedVideoAvailable answers that separately.
    return _ads != nullptr ? _ads->NextAdAvailable() : System::DateTime::MinValue;
}

void AdManager::ShowDebugger() {
    if (_ads != nullptr) _ads->ShowDebugger();
}

void AdManager::ShowRewardedVideo(AdPlacementId placementId, RewardedVideoCallback callback) {
    PresentationContext& context = Require(Context());
    const auto* model = Model<Game::Model::VideoAd::IVideoAdModel>(context.Services());
    const Game::Model::VideoAd::VideoAdData* data = model != nullptr ? model->TryGetVideoAdData(placementId) : nullptr;
    if (data == nullptr) {
        Log::Warning("VideoAd failed. No data for VideoAdId: " + System::Enum::ToString(placementId) + "!", LogTag);
        if (callback) callback(false, false, AdFailReason::Unknown);
        return;
    }
    // OnWrapperAnswer measures the player's wait from here. There is one such time for all
    // placements, so a newer request restarts it.
    _clickAdTime = context.Services().ServerNow();
    if (auto* bus = context.Services().EventAggregator) {
        // This has to go out before the wrapper is called, because a full-screen ad takes the
        // focus from the game.
        bus->Trigger(AutomaticGameReloaderManagerBehaviour::SetIgnoreAutoRestartOnFocusLostEvent{});
    }
    // Without a wrapper no ad can come: the caller hears so at once rather than never.
    if (_ads == nullptr) {
        if (callback) callback(false, false, AdFailReason::NoAdsToShow);
        return;
    }
    std::weak_ptr<bool> alive = _alive;
    _ads->ShowRewardedVideo(std::make_shared<PlacementAdData>(*data),
                            [this, alive, placementId, callback](bool rewarded, bool adShown, AdFailReason failReason) {
                                // The token is tested before the manager is touched, which may
                                // have been disposed of or destroyed while the ad played. The
                                // caller's callback is then not called.
                                if (alive.expired()) return;
                                OnWrapperAnswer(placementId, callback, rewarded, adShown, failReason);
                            });
}

// Three ways lead to the reward: a watched ad, a placement that pays for an ad that could not be
// shown, and compensation after a long enough wait. All three end in the same command and a
// callback with true, while adShown and failReason are passed on unchanged so that the caller can
// tell them apart.
void AdManager::OnWrapperAnswer(AdPlacementId placementId, const RewardedVideoCallback& callback, bool rewarded,
                                bool adShown, AdFailReason failReason) {
    PresentationContext* context = Context();
    if (context == nullptr) return;
    PresentationServices& services = context->Services();
    const System::DateTime now = services.ServerNow();

    bool fakeReward = false;
    if (!adShown) {
        const auto* model = Model<Game::Model::VideoAd::IVideoAdModel>(services);
        const Game::Model::VideoAd::VideoAdData* data = model != nullptr ? model->TryGetVideoAdData(placementId) : nullptr;
        // The reward without an ad is limited across all placements together: with a
        // fail_reward_timeout of 300, one given at second 0 rules out the next up to and including
        // second 300.
        if (data != nullptr && data->RewardWhenFailed(failReason) &&
            SecondsSince(now, _lastTimeRewardWithoutAd) > SettingSeconds("fail_reward_timeout")) {
            _lastTimeRewardWithoutAd = now;
            fakeReward = true;
        }
    }
    if (!fakeReward && !rewarded) {
        // With an auto_reward_time of 30, an unrewarded answer after 12 seconds is refused, while
        // one after 30 seconds or more is compensated, whether or not an ad was shown.
        if (SecondsSince(now, _clickAdTime) < SettingSeconds("auto_reward_time")) {
            if (callback) callback(false, adShown, failReason);
            return;
        }
        const auto* player = Model<Game::Model::Player::IPlayerModel>(services);
        // Only testers see the notice; the compensation itself is the same for everyone.
        if (player != nullptr && player->IsTester(false) && services.Notifications != nullptr) {
            services.Notifications->ShowFloatingText("Ad was compensated (Tester)", 2.0F);
        }
        // Only compensation is reported here; a reward given for a failed ad skips this block.
        if (Host().TrackAdState) Host().TrackAdState(System::Enum::ToString(placementId), "compensated", 0);
    }
    // The command goes out before the callback, so whatever the caller does on hearing true comes
    // after it.
    Require(services.CommandProcessor).Process(Game::Model::VideoAd::SetVideoAdWatchedCommandInput{placementId});
    if (callback) callback(true, adShown, failReason);
}

} // namespace Game::Presentation::Managers
