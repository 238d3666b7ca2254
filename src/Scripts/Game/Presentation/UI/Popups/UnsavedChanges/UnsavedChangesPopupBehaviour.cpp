/*
 * Shows the unsaved-changes question and routes the panel's button to a confirm step that closes
 * the popup first and then runs the caller's callback.
 */
#include "Scripts/Game/Presentation/UI/Popups/UnsavedChanges/UnsavedChangesPopupBehaviour.h"

namespace Game::Presentation::UI::Popups {

void UnsavedChangesPopupBehaviour::Init() {
    SharedWidgets::ModularComponent* panel = _modularComponent.Get();
    if (panel == nullptr) return;
    panel->SetTexts({Parameters().Text});
    Engine::Ref<UnsavedChangesPopupBehaviour> self(this);
    panel->SetButtons({[self](bool isEnabled) {
        if (auto* popup = self.Get()) popup->OnConfirm(isEnabled);
    }});
}

void UnsavedChangesPopupBehaviour::OnConfirm(bool) {
    // Copied before CloseSelf, so the call below does not need the parameters to outlive the
    // close.
    std::function<void()> callback = Parameters().ConfirmCallback;
    CloseSelf();
    if (callback) callback();
}

} // namespace Game::Presentation::UI::Popups
