/*
 * Steps a screen switch forward once per frame: the lock has to be free first, then the progress
 * check is asked, and the switch ends in StartClosing or HandleError. Both close through the popup
 * manager, which comes back into OnClosed. There the after-transition actions run, unless
 * StartClosing is still going through its own list and runs them itself afterwards.
 */
#include "Scripts/Game/Presentation/UI/Popups/ScreenTransition/ScreenTransitionPopup.h"

#include <algorithm>

#include "Engine/Time.h"
#include "Quarrowe.Common.Popups/PopupManager.h"
#include "Scripts/Game/Presentation/Popups/ServerErrorPopupParameters.h"

namespace Game::Presentation::UI::Popups {

void ScreenTransitionPopup::Init() {
    if (auto* label = _transitionLabel.Get()) label->SetText(Parameters().Text);
    if (auto* image = _loadingImage.Get()) image->SetFillAmount(0.0F);
    if (auto* bar = _loadingBar.Get()) bar->SetActive(false);
    if (auto* progress = _loadProgressText.Get()) progress->SetText(std::string());
    CleanUp();
}

void ScreenTransitionPopup::OnUpdate() {
    if (State() == Quarrowe::Common::Popups::PopupState::Open) RunTransition();
}

void ScreenTransitionPopup::RunTransition() {
    // Lock is called only while WasLocked is false, so a lock that has already been held and
    // released is not taken again. While it is held, the progress check is not asked at all.
    if (_transitionLock) {
        if (!_transitionLock->WasLocked()) _transitionLock->Lock();
        if (_transitionLock->IsLocked()) return;
    }
    if (!_checkProgress) {
        StartClosing();
        return;
    }
    std::string label;
    float progress = 0.0F;
    bool isError = false;
    std::string errorText;
    const bool done = _checkProgress(label, progress, isError, errorText);
    // The error flag counts here too: a check that returns done together with an error takes the
    // error path, and the transition actions do not run.
    if (done) {
        _checkProgress = nullptr;
        if (auto* bar = _loadingBar.Get()) bar->SetActive(false);
        if (isError) {
            HandleError();
        } else {
            StartClosing();
        }
        return;
    }
    if (isError) {
        HandleError();
        // The instant close ran OnClosed; the bar is no longer shown.
        return;
    }
    if (progress > 0.0F) {
        if (auto* bar = _loadingBar.Get()) bar->SetActive(true);
    }
    if (auto* image = _loadingImage.Get()) {
        const float fill = image->FillAmount();
        // Closes a share of the remaining gap equal to the frame time: from 0.2 towards 0.8 in a
        // 0.1 s frame gives 0.2 + 0.6 * 0.1 = 0.26. The clamp makes a frame longer than one second
        // land on the target instead of past it.
        image->SetFillAmount(fill + (progress - fill) * std::clamp(Engine::Time::DeltaTime(), 0.0F, 1.0F));
    }
    if (auto* text = _loadProgressText.Get()) text->SetText(label);
}

void ScreenTransitionPopup::StartClosing() {
    // Taken out first: an action may start the next switch, which reopens this pooled popup.
    auto onTransition = std::move(_onTransition);
    _onTransition.clear();
    // Both flags must be set before the close, because OnClosed may run inside ClosePopup and
    // reads _runningTransition to decide who runs the after-transition actions.
    _runningTransition = true;
    _closedDuringTransition = false;
    ClosePopup(false);
    for (const auto& action : onTransition) {
        if (action) action();
    }
    _runningTransition = false;
    if (_closedDuringTransition) {
        _closedDuringTransition = false;
        RunAfterTransition();
        CleanUp();
    }
}

void ScreenTransitionPopup::HandleError() {
    ClosePopup(true);
    PresentationContext* context = Base::Context();
    const PresentationServices* services = context != nullptr ? &context->Services() : nullptr;
    const std::string title = context != nullptr && context->HasLocalization()
                                  ? context->Localization().Translate("SYS016")
                                  : std::string("SYS016");
    std::function<void()> restart;
    if (services != nullptr) restart = services->RestartApplication;
    Quarrowe::Common::Popups::PopupManager::Instance().Open(
        ServerErrorPopupParameters::Error(title, ErrorMessage, {}, RestartLabel, std::move(restart), "", true));
}

void ScreenTransitionPopup::ClosePopup(bool instant) {
    Quarrowe::Common::Popups::PopupManager::Instance().CloseSpecific(PopupId(), InstanceId(), instant);
}

void ScreenTransitionPopup::OnClosed() {
    Base::OnClosed();
    TriggerEventAsync(OnScreenTransitionFinished{});
    if (_runningTransition) {
        _closedDuringTransition = true;
        return;
    }
    RunAfterTransition();
    CleanUp();
}

void ScreenTransitionPopup::RunAfterTransition() {
    auto onAfterTransition = std::move(_onAfterTransition);
    _onAfterTransition.clear();
    for (const auto& action : onAfterTransition) {
        if (action) action();
    }
}

void ScreenTransitionPopup::CleanUp() {
    _onTransition.clear();
    _onAfterTransition.clear();
    _transitionLock = nullptr;
}

} // namespace Game::Presentation::UI::Popups
