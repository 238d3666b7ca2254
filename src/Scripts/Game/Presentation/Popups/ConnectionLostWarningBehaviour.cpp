/*
 * Drives a countdown banner from one stored time, where DateTime::MinValue means no warning. The
 * event handler stores the time and schedules the banner; Update then shows it, refreshes the
 * seconds left and finally opens the restart popup. Both the end of the countdown and a backend
 * that stops reporting the warning go through ResetWarning, which returns the widget to idle.
 */
#include "Scripts/Game/Presentation/Popups/ConnectionLostWarningBehaviour.h"

#include <utility>

#include "Engine/SceneObject.h"
#include "Engine/Time.h"
#include "Quarrowe.Common.Backend/BackendFacade.h"
#include "Quarrowe.Common.Utils/UpdateState.h"
#include "Scripts/Definitions/DefinitionExtensions.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"
#include "Scripts/Game/Presentation/Popups/GeneralPopupParameters.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Quarrowe/CorvaleApplication.h"
#include "System/NumberFormat.h"
#include "System/TimeSpan.h"

namespace Game::Presentation::Popups {

void ConnectionLostWarningBehaviour::ShowWarning() {
    if (Engine::Component* holder = _holder.Get()) holder->SceneObject()->SetActive(true);
}

void ConnectionLostWarningBehaviour::HideWarning() {
    if (Engine::Component* holder = _holder.Get()) holder->SceneObject()->SetActive(false);
}

void ConnectionLostWarningBehaviour::Start() {
    HideWarning();
    RegisterEvent<&ConnectionLostWarningBehaviour::OnConnectionLostWarning>();
    // Lets OnDestroy skip unregistering when Start never ran.
    _subscribed = true;
}

void ConnectionLostWarningBehaviour::OnDestroy() {
    if (_subscribed) UnregisterEvent<&ConnectionLostWarningBehaviour::OnConnectionLostWarning>();
    _subscribed = false;
}

void ConnectionLostWarningBehaviour::OnConnectionLostWarning(const ConnectionLostWarningEvent& evt) {
    // Read on the first warning and then kept; 0 stands for not read yet.
    if (_restartAfterLostConnectionWarningSeconds == 0) _restartAfterLostConnectionWarningSeconds = ReadRestartDelay();
    _lostConnectionWarningTime = evt.LostConnectionWarningTime;
    SetTimeText({});
    // An event at frame 100 stores 130, and the banner appears on the first low-priority frame
    // after 130.
    _activateAtFrame = Engine::Time::FrameCount() + ActivationDelayFrames;
}

void ConnectionLostWarningBehaviour::Update() {
    if (!Quarrowe::Common::Utils::UpdateState::LowPriorityPrimeUpdate()) return;
    if (_activateAtFrame != 0 && _activateAtFrame < Engine::Time::FrameCount()) {
        _activateAtFrame = 0;
        // ResetWarning does not cancel a scheduled activation, so this check keeps the banner
        // hidden when the warning ended during the delay.
        if (HasWarning()) ShowWarning();
    }
    if (!HasWarning()) return;
    if (!BackendReportsWarning()) {
        ResetWarning();
        return;
    }
    PresentationContext* context = Context();
    if (context == nullptr) throw System::NullReferenceException();
    // Counted in server time from the moment carried by the event: with a delay of 60 and 12.5
    // seconds elapsed, 47.5 remain. A moment still ahead makes elapsed negative, so the label
    // starts above the delay.
    const double elapsed = (context->Services().ServerNow() - _lostConnectionWarningTime).TotalSeconds();
    const double remaining = static_cast<double>(_restartAfterLostConnectionWarningSeconds) - elapsed;
    if (remaining > 0.0) {
        SetTimeText(System::ToString(remaining));
        return;
    }
    // Clearing the warning before opening the popup makes later updates return early, so one
    // warning prompts once.
    ResetWarning();
    Quarrowe::Common::Popups::IPopupManager& popups = context->NewPopups();
    if (!popups.IsVisible(ConnectionLostPopupParameters::PopupId, 0)) popups.Open(ConnectionLostPopupParameters{});
}

void ConnectionLostWarningBehaviour::ResetWarning() {
    _lostConnectionWarningTime = System::DateTime::MinValue;
    SetTimeText({});
    HideWarning();
}

void ConnectionLostWarningBehaviour::SetTimeText(std::string text) {
    if (Engine::TextComponent* label = _timeText.Get()) label->SetText(std::move(text));
}

bool ConnectionLostWarningBehaviour::BackendReportsWarning() const {
    PresentationContext* context = Context();
    // Without a context the warning counts as over, and Update hides the banner.
    if (context == nullptr) return false;
    // The one handed to the services record, else the running session's.
    const Quarrowe::Common::Backend::BackendFacade* backend = context->Services().Backend;
    if (backend == nullptr) {
        if (Quarrowe::CorvaleApplication* application = context->CommonApplication()) backend = application->Backend();
    }
    return backend != nullptr && backend->IsLostConnectionWarningSet();
}

std::int32_t ConnectionLostWarningBehaviour::ReadRestartDelay() const {
    PresentationContext* context = Context();
    ::Definitions::GameDefinitions* definitions = context != nullptr ? context->Services().Definitions : nullptr;
    // Without a context or definitions the default of 60 seconds applies; it is also the fallback
    // handed to the setting itself.
    if (definitions == nullptr) return DefaultRestartTimeAfterLostConnection;
    return ::Definitions::DefinitionExtensions::GetSetting(*definitions, "connection",
                                                           "restart_after_lost_connection_warning")
        ->Get(DefaultRestartTimeAfterLostConnection);
}

} // namespace Game::Presentation::Popups
