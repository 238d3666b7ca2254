/*
 * Switches a claim button on once the server time reaches the start time. Init evaluates the state
 * and, if the start lies ahead, schedules one more UpdateState, which enables the button and puts
 * the claim text back over a countdown. _scheduled records that Dispose or the destructor has an
 * update to cancel.
 */
#include "Scripts/Game/Presentation/SharedWidgets/Buttons/Strategies/ClaimStrategy.h"

#include <string>

#include "Quarrowe.Common.UpdateScheduler/Scheduler.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/SharedWidgets/Buttons/BuyButtonBehaviour.h"
#include "System/Exception.h"

namespace Game::Presentation::SharedWidgets {

namespace {
using ScheduledUpdate = Quarrowe::Common::UpdateScheduler::ScheduledUpdate;

PresentationContext& Require(PresentationContext* context) {
    if (context == nullptr) throw System::NullReferenceException();
    return *context;
}
} // namespace

ClaimStrategy::ClaimStrategy(PresentationContext* context, System::DateTime availableFrom, ClaimButtonType claimType,
                             bool showTimer)
    : BuyButtonStrategy(context), _availableFrom(availableFrom), _type(claimType), _showTimer(showTimer) {}

ClaimStrategy::~ClaimStrategy() { Unschedule(); }

// The timed types share the text of Claim, and the default catches values outside the enum.
std::string_view ClaimStrategy::TextKey(ClaimButtonType type) noexcept {
    switch (type) {
    case ClaimButtonType::Unlock: return "GUI147";
    case ClaimButtonType::Free: return "GUI148";
    case ClaimButtonType::Upgrade: return "GUI008";
    case ClaimButtonType::Claim:
    case ClaimButtonType::TimedClaim:
    case ClaimButtonType::TimedUnlock:
    default: return "GUI009";
    }
}

void ClaimStrategy::Init(BuyButtonBehaviour& button) {
    BuyButtonStrategy::Init(button);
    UpdateState();
    PresentationContext& context = Require(Context());
    const System::DateTime now = context.Services().ServerNow();
    if (_availableFrom <= now) return;
    // The extra second puts the update after the start instead of right on it: a start 90 seconds
    // away gives a delay of 91.
    const double delay = (_availableFrom - now).TotalSeconds() + 1.0;
    context.ScheduleOnce(ScheduledUpdate::Bind<&ClaimStrategy::UpdateState>(this), delay);
    _scheduled = true;
    // Has to follow UpdateState, which has just written the claim text that the countdown
    // replaces.
    if (_showTimer) button.SetContent(_availableFrom, BuyButtonBehaviour::SpritePtr());
}

// Also runs from the scheduler, so it returns quietly when the button no longer exists.
void ClaimStrategy::UpdateState() {
    BuyButtonBehaviour* button = Button();
    if (button == nullptr) return;
    PresentationContext& context = Require(Context());
    button->SetEnabled(_availableFrom <= context.Services().ServerNow());
    button->SetContent(context.Localization().Translate(TextKey(_type)), BuyButtonBehaviour::SpritePtr());
}

void ClaimStrategy::Dispose() {
    Unschedule();
    BuyButtonStrategy::Dispose();
}

// The scheduled update is bound to this object, so it must be cancelled before the object goes
// away.
void ClaimStrategy::Unschedule() {
    if (!_scheduled) return;
    _scheduled = false;
    if (PresentationContext* context = LiveContext()) {
        context->Unschedule(ScheduledUpdate::Bind<&ClaimStrategy::UpdateState>(this));
    }
}

} // namespace Game::Presentation::SharedWidgets
