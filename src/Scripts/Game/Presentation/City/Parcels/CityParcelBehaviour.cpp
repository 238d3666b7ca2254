/*
 * Reacts to taps and grid events according to which look object is active, so the scene objects
 * themselves hold the parcel's state. The show-grid event turns the overlay on for a bought
 * parcel, while a tap turns it on only for the next parcel to buy, then asks for a camera focus
 * and opens the expand popup.
 */
#include "Scripts/Game/Presentation/City/Parcels/CityParcelBehaviour.h"

#include "Quarrowe.Common.Popups/IPopupManager.h"
#include "Scripts/Game/Presentation/Camera/WorldCameraEvents.h"
#include "Scripts/Game/Presentation/City/CityBehaviour.h"
#include "Scripts/Game/Presentation/Managers/InputManager.h"
#include "Scripts/Game/Presentation/Managers/SceneRegistries/CityManager.h"
#include "Scripts/Game/Presentation/Popups/CityExpandPopupParameters.h"

namespace Game::Presentation::City::Parcels {

void CityParcelBehaviour::Awake() {
    // Done before the context check, so the overlay starts hidden even when there is no context
    // and no handler gets registered.
    if (Engine::SceneObject* grid = Grid.Get()) grid->SetActive(false);
    if (Context() == nullptr) return;
    RegisterEvent<&CityParcelBehaviour::OnCityShowGrid>();
    RegisterEvent<&CityParcelBehaviour::OnCityHideGrid>();
    RegisterEvent<&CityParcelBehaviour::OnCityExited>();
    _subscribed = true;
}

void CityParcelBehaviour::OnDestroy() {
    if (!_subscribed) return;
    _subscribed = false;
    UnregisterEvent<&CityParcelBehaviour::OnCityShowGrid>();
    UnregisterEvent<&CityParcelBehaviour::OnCityHideGrid>();
    UnregisterEvent<&CityParcelBehaviour::OnCityExited>();
}

void CityParcelBehaviour::RemapReferences(const Engine::ReferenceMap& map) {
    map(Default);
    map(NextToBuy);
    map(Bought);
    map(Grid);
}

// Compares the objects behind the references: SetBought() switches Default and NextToBuy off and
// Bought on. An empty look matches no assigned object, so all three are switched off.
void CityParcelBehaviour::Show(const Engine::Ref<Engine::SceneObject>& look) {
    for (const Engine::Ref<Engine::SceneObject>* each : {&Default, &NextToBuy, &Bought}) {
        if (Engine::SceneObject* object = each->Get()) object->SetActive(each->Get() == look.Get());
    }
}

void CityParcelBehaviour::HideGrid() {
    if (Engine::SceneObject* grid = Grid.Get()) grid->SetActive(false);
}

void CityParcelBehaviour::OnCityShowGrid(const Game::Model::City::CityEvents::CityShowGridEvent&) {
    if (!IsActive(Bought)) return;
    if (Engine::SceneObject* grid = Grid.Get()) grid->SetActive(true);
}

void CityParcelBehaviour::OnCityHideGrid(const Game::Model::City::CityEvents::CityHideGridEvent&) { HideGrid(); }

void CityParcelBehaviour::OnCityExited(const Game::Model::City::CityEvents::CityExitedEvent&) {}

void CityParcelBehaviour::OnPointerClick(const Engine::PointerEventData& eventData) {
    PresentationContext* context = Context();
    // Without a record there is no parcel id to hand to the popup, so a tap before SetParcelData()
    // does nothing.
    if (context == nullptr || !_cityParcelData) return;
    Managers::InputManager* input = context->Input();
    if (input == nullptr || !input->IsWorldObjectSelectable(eventData)) return;
    CityBehaviour* city = context->City() != nullptr ? context->City()->CityBehaviour() : nullptr;
    if (city == nullptr || !city->IsCameraInCity()) return;
    if (!IsActive(NextToBuy)) return;
    Quarrowe::Common::Popups::IPopupManager* popups = context->Services().NewPopups;
    // Checked before the grid and the camera are touched, so a tap while a popup is open changes
    // nothing. Without a popup manager the grid and the camera still react.
    if (popups != nullptr && popups->Peek() != nullptr) return;
    if (Engine::SceneObject* grid = Grid.Get()) grid->SetActive(true);
    TriggerEvent(std::make_shared<Camera::WorldCameraEvents::CameraFocusEvent>(
        Engine::Ref<Engine::Transform>(Transform()), 0.0f, 0.0f, std::nullopt));
    if (popups != nullptr) popups->Open(CityExpandPopupParameters{Engine::Ref<CityParcelBehaviour>(this), _cityParcelData->CityParcelId});
}

} // namespace Game::Presentation::City::Parcels
