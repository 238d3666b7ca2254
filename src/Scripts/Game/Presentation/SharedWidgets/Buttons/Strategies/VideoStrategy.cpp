#include "Scripts/Game/Presentation/SharedWidgets/Buttons/Strategies/VideoStrategy.h"

#include <algorithm>
#include <utility>

#include "Quarrowe.Common.Application/Events/EventAggregator.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "Quarrowe.Common.UpdateScheduler/Scheduler.h"
#include "Scripts/Game/Presentation/Managers/IAdManager.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/SharedWidgets/Buttons/BuyButtonBehaviour.h"
#include "System/Exception.h"

namespace Game::Presentation::SharedWidgets {

namespace {
using Managers::AdEvents;
using Managers::AdFailReason;
using Managers::AdPlacementId;
using Quarrowe::Common::MakeHandler;
using ScheduledUpdate = Quarrowe::Common::UpdateScheduler::ScheduledUpdate;
constexpr const char* StrategyTag = "VideoStrategy";
constexpr const char* RewardTag = "VideoReward";

PresentationContext& Require(PresentationContext* context) {
    if (context == nullptr) throw System::NullReferenceException();
    return *context;
}
} // namespace

VideoStrategy::VideoStrategy(VideoStrategyParameters parameters)
    : BuyButtonStrategy(parameters.Context), _adPlacementId(parameters.AdPlacementId),
      _availableFrom(parameters.AvailableFrom), _isDouble(parameters.IsDouble),
      _isAvailable(std::move(parameters.IsAvailable)), _onAdStarted(std::move(parameters.OnAdStarted)) {}

VideoStrategy::~VideoStrategy() { Unsubscribe(); }

System::DateTime VideoStrategy::AvailableFrom() const {
    const Managers::IAdManager* ads = Require(Context()).Ads();
    const System::DateTime nextAd = ads != nullptr ? ads->NextAdAvailable() : System::DateTime::MinValue;
    return std::max(_availableFrom, nextAd);
}

void VideoStrategy::Init(BuyButtonBehaviour& button) {
    BuyButtonStrategy::Init(button);
    if (_adPlacementId == AdPlacementId::None) {
        SetEnabled(false);
        return;
    }
    UpdateState();
    PresentationContext& context = Require(Context());
    const System::DateTime now = context.Services().ServerNow();
    const System::DateTime from = AvailableFrom();
    if (from > now) ScheduleUpdate((from - now).TotalSeconds());
    if (!_subscribed) {
        Quarrowe::Common::EventAggregator* bus = context.EventAggregator();
        if (bus == nullptr) throw System::NullReferenceException();
        bus->Register<AdEvents::OnAdAvailable>(MakeHandler<&VideoStrategy::OnAdAvailable>(this));
        bus->Register<VideoButtonEvents::OnShowVideo>(MakeHandler<&VideoStrategy::OnShowVideo>(this));
        _subscribed = true;
    }
}

void VideoStrategy::SetEnabled(bool enable) {
    // The predicate is asked whenever there is one.
    if (_isAvailable) enable = _isAvailable() && enable;
    BuyButtonBehaviour* button = Button();
    if (button == nullptr) return;
    button->SetContent(_isDouble ? std::string(DoubleText) : std::string(), button->VideoSprite());
    button->SetEnabled(enable);
    if (Engine::UIGraph::GraphController* graph = button->VideoGraph()) {
        graph->Stop();
        graph->SendEvent(enable ? "Enable" : "Disable");
    }
}

void VideoStrategy::UpdateState() {
    _scheduled = false;
    const System::DateTime from = AvailableFrom();
    if (from <= Require(Context()).Services().ServerNow()) {
        SetEnabled(true);
        return;
    }
    SetEnabled(false);
    if (BuyButtonBehaviour* button = Button()) button->SetContent(from, button->VideoSprite());
}

void VideoStrategy::OnButtonClick(const ClickCallback& onClick) {
    PresentationContext& context = Require(Context());
    const System::DateTime now = context.Services().ServerNow();
    if (_onAdStarted) _onAdStarted(now);
    if (Quarrowe::Common::EventAggregator* bus = context.EventAggregator())
        bus->TriggerAsync(VideoButtonEvents::OnShowVideo{_adPlacementId, now});
    Managers::IAdManager* ads = context.Ads();
    if (ads == nullptr) {
        OnVideoAnswer(false, false, AdFailReason::Unknown, onClick);
        return;
    }
    std::weak_ptr<bool> alive = _alive;
    ads->ShowRewardedVideo(_adPlacementId,
                           [this, alive, onClick](bool rewarded, bool adShown, AdFailReason failReason) {
                               if (alive.expired()) {
                                   onClick(rewarded);
                                   return;
                               }
                               OnVideoAnswer(rewarded, adShown, failReason, onClick);
                           });
}

void VideoStrategy::OnVideoAnswer(bool rewarded, bool adShown, AdFailReason failReason, const ClickCallback& onClick) {
    PresentationContext& context = Require(Context());
    Quarrowe::Common::EventAggregator* bus = context.EventAggregator();
    if (rewarded) {
        if (!adShown)
            context.Notifications().ShowFloatingText(context.Localization().Translate(RewardedWithoutAdKey),
                                                     NotificationSeconds);
        onClick(true);
        SetEnabled(false);
        if (bus != nullptr) bus->TriggerAsync(VideoButtonEvents::OnVideoClosed{_adPlacementId, true});
        return;
    }
    context.Notifications().ShowFloatingText(context.Localization().Translate(FailedKey), NotificationSeconds);
    Log::Error("Video ad failed: " + System::ToString(failReason), RewardTag);
    SetEnabled(false);
    onClick(false);
    if (bus != nullptr) bus->TriggerAsync(VideoButtonEvents::OnVideoClosed{_adPlacementId, false});
}

std::string VideoStrategy::ButtonText() const {
    const BuyButtonBehaviour* button = Button();
    return button != nullptr ? button->ToString() : std::string("null");
}

void VideoStrategy::OnAdAvailable(const AdEvents::OnAdAvailable&) {
    Log::Debug("OnAdAvailable. Button: " + ButtonText(), StrategyTag);
    ScheduleUpdate(0.0);
}

void VideoStrategy::OnShowVideo(const VideoButtonEvents::OnShowVideo&) {
    Log::Debug("OnShowVideo. Button: " + ButtonText(), StrategyTag);
    ScheduleUpdate(0.0);
}

void VideoStrategy::ScheduleUpdate(double delay) {
    Require(Context()).ScheduleOnce(ScheduledUpdate::Bind<&VideoStrategy::UpdateState>(this), delay);
    _scheduled = true;
}

void VideoStrategy::Dispose() {
    Unsubscribe();
    if (BuyButtonBehaviour* button = Button()) {
        if (Engine::UIGraph::GraphController* graph = button->VideoGraph()) {
            graph->Stop();
            graph->SendEvent("Disable");
        }
    }
    BuyButtonStrategy::Dispose();
}

void VideoStrategy::Unsubscribe() {
    PresentationContext* context = LiveContext();
    if (_subscribed) {
        _subscribed = false;
        if (context != nullptr) {
            if (Quarrowe::Common::EventAggregator* bus = context->EventAggregator()) {
                bus->Unregister<AdEvents::OnAdAvailable>(MakeHandler<&VideoStrategy::OnAdAvailable>(this));
                bus->Unregister<VideoButtonEvents::OnShowVideo>(MakeHandler<&VideoStrategy::OnShowVideo>(this));
            }
        }
    }
    if (_scheduled) {
        _scheduled = false;
        if (context != nullptr) context->Unschedule(ScheduledUpdate::Bind<&VideoStrategy::UpdateState>(this));
    }
}

} // namespace Game::Presentation::SharedWidgets
