/*
 * SetAd is the hub: it asks the video model whether the stored placement is free and either
 * enables the button or disables it, starts the countdown and arranges a re-check. A scheduled
 * callback and the ads service's event both lead back to it through OnAdAvailable. Taps take a
 * separate path, from OnClick to the ads service and back through OnVideoAnswer. The flags
 * _subscribed and _scheduled record what is pending, so repeated calls neither register the event
 * twice nor cancel something that is not there.
 */
#include "Scripts/Game/Presentation/UI/SharedComponents/Cards/VideoAdButtonManager.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "Quarrowe.Common.Logger/Log.h"
#include "Scripts/Game/Model/IGameModelContext.h"
#include "Scripts/Game/Model/VideoAd/IVideoAdModel.h"
#include "Scripts/Game/Presentation/Managers/IAdManager.h"
#include "Scripts/Game/Presentation/UI/SharedComponents/Cards/ButtonsOfferManager.h"

namespace Game::Presentation::UI::Cards {

namespace {
using Managers::AdEvents;
using Managers::AdFailReason;
using Managers::AdPlacementId;

const Game::Model::VideoAd::IVideoAdModel* VideoModel(PresentationContext* context) {
    const auto* models = context != nullptr ? context->Services().GameModel : nullptr;
    return models != nullptr ? models->GetReadOnly<Game::Model::VideoAd::IVideoAdModel>() : nullptr;
}

} // namespace

// Actions, flags and _alive keep their defaults. The copy thus owns its own _alive token, and
// destroying the template does not make the copy drop its video answers.
VideoAdButtonManager::VideoAdButtonManager(const VideoAdButtonManager& other)
    : Cloneable(other), _button(other._button), _timer(other._timer), _adPlacementId(other._adPlacementId),
      _collectRewardsAutomatic(other._collectRewardsAutomatic) {}

void VideoAdButtonManager::Initialize(std::function<void()> onVideoAdPlayedAction,
                                      std::function<void()> onVideoAdAvailableAction) {
    _onVideoAdPlayedAction = std::move(onVideoAdPlayedAction);
    _onVideoAdAvailableAction = std::move(onVideoAdAvailableAction);
    if (auto* button = _button.Get()) {
        button->SetOnClickAction([self = Engine::Ref<VideoAdButtonManager>(this)](bool isEnabled) {
            if (auto* video = self.Get()) video->OnClick(isEnabled);
        });
    }
}

// Asks the model only; the ads service's next-ad time plays no part in this answer. The start time
// is a required output and is discarded.
bool VideoAdButtonManager::IsVideoAvailable() const {
    const auto* videos = VideoModel(Context());
    System::DateTime from;
    return videos != nullptr && videos->IsAvailable(_adPlacementId, from);
}

void VideoAdButtonManager::SetAd(AdPlacementId placement) {
    _adPlacementId = placement;
    PresentationContext* context = Context();
    const auto* videos = VideoModel(context);
    // Stays at the latest date when there is no model, which keeps the button off and schedules no
    // timed re-check.
    System::DateTime availableFrom = System::DateTime::MaxValue;
    const bool available = videos != nullptr && videos->IsAvailable(placement, availableFrom);
    auto* button = _button.Get();
    if (available) {
        if (button != nullptr) button->SetInteractable(true);
        return;
    }
    if (button != nullptr) button->SetInteractable(false);
    if (context == nullptr) return;
    const Managers::IAdManager* ads = context->Ads();
    // The earliest date is neutral in the maximum below, so without an ads service the cool-down
    // end decides alone. With a cool-down end of 12:00 and a next ad at 12:05, the countdown runs
    // to 12:05; at 11:55 the re-check is set 600 seconds ahead.
    const System::DateTime nextAd = ads != nullptr ? ads->NextAdAvailable() : System::DateTime::MinValue;
    const System::DateTime readyAt = std::max(availableFrom, nextAd);
    if (auto* timer = _timer.Get()) timer->Init(readyAt, std::string(ExpiredText), std::string());
    const System::DateTime now = context->Services().ServerNow();
    // An unknown placement is ready at the latest date: no re-check is worth scheduling for it.
    if (readyAt > now && readyAt != System::DateTime::MaxValue) {
        CancelRecheck();
        ScheduleOnce(Callback<&VideoAdButtonManager::OnAdAvailable>(), (readyAt - now).TotalSeconds());
        _scheduled = true;
    }
    // Done even when no timed re-check was set, so the event can still bring the button back.
    Subscribe();
}

void VideoAdButtonManager::OnAdAvailableEvent(const AdEvents::OnAdAvailable&) {
    // Each subscription serves one event; SetAd subscribes again if the placement is still
    // unavailable.
    Unsubscribe();
    CancelRecheck();
    // The smallest positive delay hands the re-check to the scheduler instead of running it inside
    // this event handler.
    ScheduleOnce(Callback<&VideoAdButtonManager::OnAdAvailable>(), std::numeric_limits<double>::denorm_min());
    _scheduled = true;
}

void VideoAdButtonManager::OnAdAvailable() {
    // The one-shot callback has fired, so the flag is cleared before SetAd, which may schedule the
    // next one.
    _scheduled = false;
    SetAd(_adPlacementId);
    if (const auto action = _onVideoAdAvailableAction) action();
}

void VideoAdButtonManager::OnClick(bool isEnabled) {
    if (!isEnabled) return;
    PresentationContext* context = Context();
    if (context == nullptr) return;
    Managers::IAdManager* ads = context->Ads();
    if (ads == nullptr) {
        OnVideoAnswer(false, false, AdFailReason::Unknown);
        return;
    }
    std::weak_ptr<bool> alive = _alive;
    // The callback holds a raw pointer, so the token must be tested before any member is touched.
    ads->ShowRewardedVideo(_adPlacementId, [this, alive](bool rewarded, bool adShown, AdFailReason failReason) {
        if (alive.expired()) return;
        OnVideoAnswer(rewarded, adShown, failReason);
    });
}

// The reward alone decides success: a reward without a shown ad adds a notice but still runs the
// played action.
void VideoAdButtonManager::OnVideoAnswer(bool rewarded, bool adShown, AdFailReason failReason) {
    PresentationContext* context = Context();
    if (context == nullptr) return;
    if (rewarded) {
        if (!adShown) ShowText(*context, RewardedWithoutAdKey, NotificationSeconds);
        // Runs a local copy, because the action may lead to CleanUp, which clears the stored
        // function while it would still be executing.
        if (const auto action = _onVideoAdPlayedAction) action();
        return;
    }
    ShowText(*context, FailedKey, NotificationSeconds);
    Log::Error("Video ad failed: " + System::ToString(failReason), RewardTag);
}

void VideoAdButtonManager::Subscribe() {
    if (_subscribed) return;
    RegisterEvent<&VideoAdButtonManager::OnAdAvailableEvent>();
    _subscribed = true;
}

void VideoAdButtonManager::Unsubscribe() {
    if (!_subscribed) return;
    // The flag drops even without a context, where there is nothing to unregister from.
    _subscribed = false;
    if (Context() != nullptr) UnregisterEvent<&VideoAdButtonManager::OnAdAvailableEvent>();
}

void VideoAdButtonManager::CancelRecheck() {
    if (!_scheduled) return;
    _scheduled = false;
    if (Context() != nullptr) Unschedule(Callback<&VideoAdButtonManager::OnAdAvailable>());
}

void VideoAdButtonManager::CleanUp() {
    _onVideoAdPlayedAction = nullptr;
    if (auto* button = _button.Get()) button->RemoveAllListeners();
    Unsubscribe();
    CancelRecheck();
}

void VideoAdButtonManager::OnDestroy() {
    CleanUp();
    // From here on, a late answer finds the token expired.
    _alive.reset();
}

} // namespace Game::Presentation::UI::Cards
