/*
 * Drives one screen switch as a small state machine that the scheduler calls until it finishes or
 * fails. Each run passes the lock, then the progress check, and ends in Finish or HandleError;
 * both go through CleanUp, which unschedules the handler and marks it done.
 */
#include "Scripts/Game/Presentation/Screens/DefaultScreenTransitionHandler.h"

#include "Quarrowe.Common.UpdateScheduler/Scheduler.h"
#include "Scripts/Game/Presentation/Popups/ServerErrorPopupParameters.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Quarrowe/CorvaleApplication.h"
#include "System/Delegate.h"

namespace Game::Presentation::Screens {

DefaultScreenTransitionHandler::DefaultScreenTransitionHandler(PresentationContext& context) : _context(&context) {
    // Due 0 and the smallest period: the scheduler raises both to its budget, so the handler runs
    // on every scheduler run, never inside the call that made it.
    _scheduled = context.Schedule(System::Delegate<void()>::Bind<&DefaultScreenTransitionHandler::RunTransition>(this),
                                  0.0, 1e-9);
}

// The scheduled delegate holds a bare pointer to this object, so it must not outlive it.
DefaultScreenTransitionHandler::~DefaultScreenTransitionHandler() {
    if (_scheduled) _scheduled->Dispose();
}

void DefaultScreenTransitionHandler::RunTransition() {
    _running = true;
    // Clears the flag on every way out, including an exception from the check or an action. Until
    // then Done stays false, so the owner does not drop the handler while its own code is running.
    struct RunningFlag {
        bool& running;
        ~RunningFlag() { running = false; }
    } flag{_running};
    if (_transitionLock) {
        // WasLocked keeps a lock that has since been released from being locked again on the next
        // run.
        if (!_transitionLock->WasLocked()) _transitionLock->Lock();
        if (_transitionLock->IsLocked()) return;
    }
    if (!_checkProgress) {
        Finish();
        return;
    }
    std::string label;
    float progress = 0.0F;
    bool isError = false;
    std::string errorText;
    const bool done = _checkProgress(label, progress, isError, errorText);
    // Tested before done, so an error wins even if the check also reports that it is over.
    if (isError) {
        HandleError(errorText);
        return;
    }
    if (!done) return;
    _checkProgress = nullptr;
    Finish();
}

void DefaultScreenTransitionHandler::Finish() {
    // Taken out first: an action may start another switch, which must find this one finished.
    auto onTransition = std::move(_onTransition);
    auto onAfterTransition = std::move(_onAfterTransition);
    CleanUp();
    for (const auto& action : onTransition) {
        if (action) action();
    }
    for (const auto& action : onAfterTransition) {
        if (action) action();
    }
}

void DefaultScreenTransitionHandler::CleanUp() {
    if (_scheduled) _scheduled->Dispose();
    _onTransition.clear();
    _onAfterTransition.clear();
    _transitionLock = nullptr;
    _done = true;
}

void DefaultScreenTransitionHandler::HandleError(const std::string& errorText) {
    // Comes before the popup opens, so the handler is already unscheduled and its actions are
    // dropped.
    CleanUp();
    PresentationContext* context = _context;
    // Without localization the raw key serves as the title.
    const std::string title = context->HasLocalization() ? context->Localization().Translate("SYS016") : "SYS016";
    context->NewPopups().Open(ServerErrorPopupParameters::Error(
        title, errorText, {}, "Restart",
        [application = context->CommonApplication()] {
            if (application != nullptr) application->Restart();
        },
        "", true));
}

} // namespace Game::Presentation::Screens
