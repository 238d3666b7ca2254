/*
 * Wires the one button of the confirmation dialog to stashing a building. A click closes the popup
 * and raises an event, and the actual stash is left to whoever handles it.
 */
#include "Scripts/Game/Presentation/UI/Popups/PlaceBuildingConfirmationPopup/PlaceBuildingConfirmationPopupBehaviour.h"

#include "Scripts/Game/Model/City/Events/CityEvents.h"

namespace Game::Presentation::UI::Popups {

void PlaceBuildingConfirmationPopupBehaviour::Init() {
    SharedWidgets::ModularComponent* dialog = _modularComponent.Get();
    if (dialog == nullptr) return;
    // A Ref is captured, so a click after the popup is gone finds null and is ignored.
    Engine::Ref<PlaceBuildingConfirmationPopupBehaviour> self(this);
    dialog->SetButtons({[self](bool isEnabled) {
        if (auto* popup = self.Get()) popup->OnStash(isEnabled);
    }});
}

void PlaceBuildingConfirmationPopupBehaviour::OnStash(bool isEnabled) {
    if (!isEnabled) return;
    // The question is answered: the dialog goes, the builder stashes the building.
    CloseSelf();
    TriggerEvent(Game::Model::City::CityBuildingStashRequestedEvent{});
}

void PlaceBuildingConfirmationPopupBehaviour::OnClose() {
    Base::OnClose();
    // Drops the handler set in Init.
    if (auto* dialog = _modularComponent.Get()) dialog->RemoveAllListeners();
}

} // namespace Game::Presentation::UI::Popups
