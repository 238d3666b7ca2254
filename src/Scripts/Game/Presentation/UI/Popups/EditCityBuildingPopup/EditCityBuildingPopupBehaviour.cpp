/*
 * Connects a popup's toggle and inventory button to the city through events on the presentation
 * bus. Init sets the click actions, OnOpen resets the display and announces the building being
 * edited, and OnClose drops the actions and raises the events that return the city to its normal
 * view. The inventory button changes nothing itself; it opens a confirmation popup.
 */
#include "Scripts/Game/Presentation/UI/Popups/EditCityBuildingPopup/EditCityBuildingPopupBehaviour.h"

#include "Engine/Transform.h"
#include "Scripts/Game/Model/City/Events/CityEvents.h"
#include "Scripts/Game/Presentation/City/Buildings/CityBuildingEvents.h"
#include "Scripts/Game/Presentation/City/Highlight/CityHighlightEvents.h"
#include "Scripts/Game/Presentation/Popups/PlaceBuildingConfirmationPopupParameters.h"
#include "Scripts/Game/Presentation/UI/Popups/EditCityBuildingPopup/CityEditPopupParts.h"

namespace Game::Presentation::UI::Popups {

using CityEvents = Game::Model::City::CityEvents;

void EditCityBuildingPopupBehaviour::Init() {
    // The click actions hold a Ref and resolve it on each click, so a click that outlives the
    // popup is ignored.
    Engine::Ref<EditCityBuildingPopupBehaviour> self(this);
    if (auto* toggle = _visibilityBuildingsSwitchButton.Get()) {
        toggle->SetIsOnImmediately(false);
        toggle->SetOnClickAction([self](bool isOn) {
            if (auto* popup = self.Get()) popup->OnBuildingsToggle(isOn);
        });
    }
    if (auto* button = _placeInInventoryButton.Get()) {
        button->SetOnClickAction([self](bool isEnabled) {
            if (auto* popup = self.Get()) popup->OnPlaceInInventory(isEnabled);
        });
    }
}

void EditCityBuildingPopupBehaviour::OnOpen() {
    Base::OnOpen();
    if (auto* toggle = _visibilityBuildingsSwitchButton.Get()) toggle->SetIsOnImmediately(false);
    // The null bus makes this a label reset to "Hide" only; no show event goes out for buildings
    // that were not hidden by this visit.
    CityEdit::OnBuildingsToggle(_visibilityBuildingsSwitchButton.Get(), false, nullptr);
    const EditCityBuildingPopupParameters& parameters = Parameters();
    CityEdit::ShowPrice(Context(), _costComponent.Get(), parameters.Price);
    TriggerEvent(CityEvents::CityShowGridEvent{});
    TriggerEvent(City::Buildings::EditCityBuildingPopupOpenedEvent{parameters.Building});
    if (auto* button = _placeInInventoryButton.Get()) {
        Engine::Transform* transform = button->Transform();
        // Only the button's first child is shown or hidden, and the button's own object stays
        // active. The count is checked first because a button without children has no child 0.
        if (transform != nullptr && transform->ChildCount() > 0)
            transform->GetChild(0)->SceneObject()->SetActive(parameters.IsPlaceInInventoryButtonVisible);
    }
}

void EditCityBuildingPopupBehaviour::OnClose() {
    Base::OnClose();
    if (auto* toggle = _visibilityBuildingsSwitchButton.Get()) toggle->RemoveAllListeners();
    if (auto* button = _placeInInventoryButton.Get()) button->RemoveAllListeners();
    TriggerEvent(Game::Model::City::EditCityBuildingPopupClosedEvent{});
    TriggerEvent(CityEvents::CityHideGridEvent{});
    TriggerEvent(City::Highlight::CityHighlightEvents::CityHighlightHideAllEvent{});
    // Raised whatever the toggle's state, so closing while the buildings are hidden doesn't leave
    // the city without them.
    TriggerEvent(std::make_shared<City::Buildings::CityShowBuildingsEvent>());
}

void EditCityBuildingPopupBehaviour::OnBuildingsToggle(bool isOn) {
    CityEdit::OnBuildingsToggle(_visibilityBuildingsSwitchButton.Get(), isOn, CityEdit::BusOf(Context()));
}

void EditCityBuildingPopupBehaviour::OnPlaceInInventory(bool isEnabled) {
    // The action receives clicks with the button's enabled state, so a disabled button has to be
    // turned away here.
    if (!isEnabled) return;
    if (PresentationContext* context = Context(); context != nullptr && context->Services().NewPopups != nullptr)
        context->Services().NewPopups->Open(PlaceBuildingConfirmationPopupParameters{});
}

} // namespace Game::Presentation::UI::Popups
