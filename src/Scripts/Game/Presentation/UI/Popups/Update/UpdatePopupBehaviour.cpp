/*
 * Fills the update panel, sends the button to the services' update check with the store page as
 * its fallback, and opens the popup again from its own parameters after it closes.
 */
#include "Scripts/Game/Presentation/UI/Popups/Update/UpdatePopupBehaviour.h"

#include "Engine/Application.h"
#include "Quarrowe.Common.Popups/PopupManager.h"

namespace Game::Presentation::UI::Popups {

namespace {

void OpenStorePage() { Engine::Application::OpenURL(UpdatePopupBehaviour::StorePagePrefix + Engine::Application::Identifier()); }

} // namespace

void UpdatePopupBehaviour::Init() {
    const UpdatePopupParameters& parameters = Parameters();
    if (auto* panel = _modularComponent.Get()) {
        panel->SetTitle(parameters.Title);
        panel->SetTexts({parameters.BodyText});
    }
    if (auto* button = _updateButton.Get()) {
        if (auto* label = button->Text.Get()) label->SetText(parameters.ButtonText);
        // The action holds a Ref and tests it at each click, not a bare this.
        Engine::Ref<UpdatePopupBehaviour> self(this);
        button->SetOnClickAction([self](bool isEnabled) {
            if (auto* popup = self.Get()) popup->OnUpdateClicked(isEnabled);
        });
    }
}

void UpdatePopupBehaviour::OnUpdateClicked(bool isEnabled) {
    if (!isEnabled) return;
    PresentationContext* context = Base::Context();
    // Both the context and the CheckForAppUpdate callable may be empty; either case goes straight
    // to the store page.
    if (context != nullptr && context->Services().CheckForAppUpdate) {
        context->Services().CheckForAppUpdate(&OpenStorePage);
        return;
    }
    // No store updater here: the check cannot succeed.
    OpenStorePage();
}

void UpdatePopupBehaviour::OnClosed() {
    Base::OnClosed();
    if (auto* button = _updateButton.Get()) button->RemoveAllListeners();
    const UpdatePopupParameters* parameters = ParametersOrNull();
    // Without parameters there are no texts to show again, so the popup stays closed.
    if (parameters == nullptr) return;
    // Open receives a copy, leaving this instance's parameters untouched.
    Quarrowe::Common::Popups::PopupManager::Instance().Open(UpdatePopupParameters(*parameters));
}

} // namespace Game::Presentation::UI::Popups
