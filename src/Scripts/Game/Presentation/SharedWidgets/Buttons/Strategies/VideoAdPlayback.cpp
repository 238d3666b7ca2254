/*
 * Runs a rewarded video from tap to outcome and decides when video buttons look at their state
 * again. Play reports the start, asks the ads manager for the video and hands the outcome to
 * Answer, which notifies the player, the button, the tap's owner and the event bus. VideoAdRefresh
 * turns a due time and two bus events into scheduled calls of its owner's update, and must be
 * stopped while the context still runs for its registrations to be removed.
 */
#include "Scripts/Game/Presentation/SharedWidgets/Buttons/Strategies/VideoAdPlayback.h"

#include <algorithm>
#include <utility>

#include "Quarrowe.Common.Application/Events/EventAggregator.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "Quarrowe.Common.UpdateScheduler/Scheduler.h"
#include "Scripts/Game/Presentation/Managers/IAdManager.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "System/Exception.h"

namespace Game::Presentation::SharedWidgets::VideoAdPlayback {

namespace {
using Managers::AdFailReason;
using Quarrowe::Common::MakeHandler;
using ScheduledUpdate = Quarrowe::Common::UpdateScheduler::ScheduledUpdate;
constexpr const char* RewardTag = "VideoReward";

// Reports the outcome while the strategy still exists. The event bus is optional here: without one
// the text, disable and answer still happen, and just the closing event is left out. A reward with
// adShown true shows no text.
void Answer(PresentationContext& context, Managers::AdPlacementId placement, bool rewarded, bool adShown,
            AdFailReason failReason, const std::function<void()>& disable, const std::function<void(bool)>& answer) {
    Quarrowe::Common::EventAggregator* bus = context.EventAggregator();
    if (rewarded) {
        if (!adShown)
            context.Notifications().ShowFloatingText(context.Localization().Translate(RewardedWithoutAdKey),
                                                     NotificationSeconds);
        answer(true);
        // Runs after the answer, so the button ends up disabled even if the owner's action has
        // just updated it.
        disable();
        if (bus != nullptr) bus->TriggerAsync(VideoButtonEvents::OnVideoClosed{placement, true});
        return;
    }
    context.Notifications().ShowFloatingText(context.Localization().Translate(FailedKey), NotificationSeconds);
    Log::Error("Video ad failed: " + System::ToString(failReason), RewardTag);
    disable();
    answer(false);
    if (bus != nullptr) bus->TriggerAsync(VideoButtonEvents::OnVideoClosed{placement, false});
}
} // namespace

System::DateTime AvailableFrom(const PresentationContext& context, System::DateTime own) {
    const Managers::IAdManager* ads = context.Ads();
    const System::DateTime nextAd = ads != nullptr ? ads->NextAdAvailable() : System::DateTime::MinValue;
    // With an own time of 12:00 and a next ad at 12:05 the result is 12:05. Without a manager
    // MinValue loses to any later own time, so the own time decides.
    return std::max(own, nextAd);
}

void Play(PresentationContext& context, Managers::AdPlacementId placement,
          const std::function<void(System::DateTime)>& onAdStarted, std::weak_ptr<bool> alive,
          std::function<void()> disable, std::function<void(bool success)> answer) {
    const System::DateTime now = context.Services().ServerNow();
    // Called before the outcome is known, so an owner that records the start does so for failed
    // videos too, including the case without a manager.
    if (onAdStarted) onAdStarted(now);
    if (Quarrowe::Common::EventAggregator* bus = context.EventAggregator())
        bus->TriggerAsync(VideoButtonEvents::OnShowVideo{placement, now});
    Managers::IAdManager* ads = context.Ads();
    if (ads == nullptr) {
        Answer(context, placement, false, false, AdFailReason::Unknown, disable, answer);
        return;
    }
    // The callback may run after Play has returned, so it keeps a pointer to the context and owns
    // its copies of the other arguments.
    PresentationContext* target = &context;
    ads->ShowRewardedVideo(placement,
                           [target, placement, alive = std::move(alive), disable = std::move(disable),
                            answer = std::move(answer)](bool rewarded, bool adShown, AdFailReason failReason) {
                               // Checked before anything else, because disable refers to the
                               // strategy, which no longer exists once alive has expired. The
                               // outcome still reaches answer, but no text is shown and no closing
                               // event is queued.
                               if (alive.expired()) {
                                   answer(rewarded);
                                   return;
                               }
                               Answer(*target, placement, rewarded, adShown, failReason, disable, answer);
                           });
}

VideoAdRefresh::VideoAdRefresh(PresentationContext* context, std::function<std::string()> describe,
                               std::function<void()> update)
    : _context(context), _describe(std::move(describe)), _update(std::move(update)) {}

VideoAdRefresh::~VideoAdRefresh() { Stop(); }

void VideoAdRefresh::Start(System::DateTime from) {
    if (_context == nullptr) throw System::NullReferenceException();
    const System::DateTime now = _context->Services().ServerNow();
    // With from 30 seconds after now the delay is 30.0. A time equal to now or earlier schedules
    // nothing, so the caller has to update its state itself before Start.
    if (from > now) Schedule((from - now).TotalSeconds());
    // A repeated Start can schedule another update but does not register the handlers a second
    // time.
    if (_subscribed) return;
    Quarrowe::Common::EventAggregator* bus = _context->EventAggregator();
    if (bus == nullptr) throw System::NullReferenceException();
    bus->Register<Managers::AdEvents::OnAdAvailable>(MakeHandler<&VideoAdRefresh::OnAdAvailable>(this));
    bus->Register<VideoButtonEvents::OnShowVideo>(MakeHandler<&VideoAdRefresh::OnShowVideo>(this));
    _subscribed = true;
}

void VideoAdRefresh::Stop() {
    // The context only while it is still the running application's: the application may be gone.
    PresentationContext* context =
        _context != nullptr && Quarrowe::Common::NuvoEngineBehavior<PresentationContext>::Context() == _context
            ? _context
            : nullptr;
    if (_subscribed) {
        // Both flags are cleared even when the context is gone, so a second Stop, such as the
        // destructor's after Dispose, does nothing.
        _subscribed = false;
        if (context != nullptr) {
            if (Quarrowe::Common::EventAggregator* bus = context->EventAggregator()) {
                // Built from the same method and object as in Start, so that it names the
                // registration made there.
                bus->Unregister<Managers::AdEvents::OnAdAvailable>(MakeHandler<&VideoAdRefresh::OnAdAvailable>(this));
                bus->Unregister<VideoButtonEvents::OnShowVideo>(MakeHandler<&VideoAdRefresh::OnShowVideo>(this));
            }
        }
    }
    if (_scheduled) {
        _scheduled = false;
        // The scheduled call is bound to this object, so it has to be withdrawn before the object
        // goes away.
        if (context != nullptr) context->Unschedule(ScheduledUpdate::Bind<&VideoAdRefresh::Run>(this));
    }
}

void VideoAdRefresh::OnAdAvailable(const Managers::AdEvents::OnAdAvailable&) {
    Log::Debug("OnAdAvailable. Button: " + _describe(), StrategyTag);
    Schedule(0.0);
}

void VideoAdRefresh::OnShowVideo(const VideoButtonEvents::OnShowVideo&) {
    Log::Debug("OnShowVideo. Button: " + _describe(), StrategyTag);
    Schedule(0.0);
}

void VideoAdRefresh::Schedule(double delay) {
    if (_context == nullptr) throw System::NullReferenceException();
    _context->ScheduleOnce(ScheduledUpdate::Bind<&VideoAdRefresh::Run>(this), delay);
    _scheduled = true;
}

void VideoAdRefresh::Run() {
    // Cleared before the update, so that a Schedule made from within it keeps its flag and Stop
    // can still withdraw it.
    _scheduled = false;
    _update();
}

} // namespace Game::Presentation::SharedWidgets::VideoAdPlayback
