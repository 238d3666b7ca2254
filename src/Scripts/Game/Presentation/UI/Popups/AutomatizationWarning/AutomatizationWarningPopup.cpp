/*
 * Fills a shared panel with the title, one body text and one confirm button, and turns a tap on
 * that button into closing the popup and then running the caller's callback.
 */
#include "Scripts/Game/Presentation/UI/Popups/AutomatizationWarning/AutomatizationWarningPopup.h"

namespace Game::Presentation::UI::Popups {

void AutomatizationWarningPopup::Init() {
    auto* panel = _modularComponent.Get();
    if (panel == nullptr) return;
    const AutomatizationWarningPopupParameters& parameters = Parameters();
    panel->SetTitle(parameters.TextTitle);
    panel->SetTexts({parameters.TextBody});
    // The closure keeps a Ref and asks it for the popup on each tap; when it yields null, the tap
    // is ignored.
    Engine::Ref<AutomatizationWarningPopup> self(this);
    panel->SetButtons({[self](bool isValid) {
        if (auto* popup = self.Get()) popup->OnConfirmClicked(isValid);
    }});
}

void AutomatizationWarningPopup::OnConfirmClicked(bool) {
    // Copied first: the callback may open another popup, which finds this one closing.
    const std::function<void()> confirm = Parameters().ConfirmCallback;
    CloseSelf();
    if (confirm) confirm();
}

void AutomatizationWarningPopup::OnClosed() {
    Base::OnClosed();
    if (auto* panel = _modularComponent.Get()) panel->RemoveAllListeners();
}

} // namespace Game::Presentation::UI::Popups
