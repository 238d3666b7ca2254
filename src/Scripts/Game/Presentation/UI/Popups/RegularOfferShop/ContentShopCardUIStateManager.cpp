/*
 * Applies a shop card's look by name: ChangeStateTo picks the first state with that name, and the
 * state's Enter and Exit change the picture and elements.
 */
#include "Scripts/Game/Presentation/UI/Popups/RegularOfferShop/ContentShopCardUIStateManager.h"

#include "Quarrowe.Common.UxLibrary/UIStates/BasicUIStateManager.h"

namespace Game::Presentation::UI::Popups {

void ContentShopCardUIState::Enter() {
    if (Engine::Image* image = _itemImage.Get()) {
        image->SetColor(_itemColor);
        image->SetMaterial(_itemMaterial);
    }
    Quarrowe::Common::UxLibrary::SetObjectsActive(_uiRectObjects, true);
}

void ContentShopCardUIState::Exit() { Quarrowe::Common::UxLibrary::SetObjectsActive(_uiRectObjects, false); }

void ContentShopCardUIStateManager::ChangeStateTo(const std::string& newStateName) {
    if (States.empty()) return;
    // Comes before the name check, so even an empty name initialises a manager that has states.
    InternalInitialize();
    if (newStateName.empty()) return;
    for (const auto& state : States) {
        if (state && state->Name() == newStateName) {
            ChangeState(state);
            return;
        }
    }
}

} // namespace Game::Presentation::UI::Popups
