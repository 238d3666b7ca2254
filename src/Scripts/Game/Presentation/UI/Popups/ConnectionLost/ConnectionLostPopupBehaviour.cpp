/*
 * Wires the panel's button to the restart service: Init installs the handler, a click passes
 * through RestartApplication, and OnClosed takes the listeners off again.
 */
#include "Scripts/Game/Presentation/UI/Popups/ConnectionLost/ConnectionLostPopupBehaviour.h"

namespace Game::Presentation::UI::Popups {

void ConnectionLostPopupBehaviour::Init() {
    SharedWidgets::ModularComponent* panel = _modularComponent.Get();
    if (panel == nullptr) return;
    // The handler looks the popup up through a Ref on each click and does nothing when that lookup
    // gives null.
    Engine::Ref<ConnectionLostPopupBehaviour> self(this);
    panel->SetButtons({[self](bool interactable) {
        if (auto* popup = self.Get()) popup->RestartApplication(interactable);
    }});
}

void ConnectionLostPopupBehaviour::RestartApplication(bool interactable) {
    if (!interactable) return;
    PresentationContext* context = Base::Context();
    if (context != nullptr && context->Services().RestartApplication) context->Services().RestartApplication();
}

void ConnectionLostPopupBehaviour::OnClosed() {
    Base::OnClosed();
    if (auto* panel = _modularComponent.Get()) panel->RemoveAllListeners();
}

} // namespace Game::Presentation::UI::Popups
