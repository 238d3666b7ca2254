/*
 * Runs the road tool as two modes, building and demolishing, with _isBuilding recording which is
 * active. Entering or cancelling a mode raises the matching grid start or stop event, and grid
 * events coming back update the cost and the highlights. Subscriptions last from opening until
 * closing, leaving the city or destruction, whichever comes first. The order of unsubscribing,
 * cancelling and changing the flag matters in several places.
 */
#include "Scripts/Game/Presentation/UI/Popups/EditCityRoadPopup/EditCityRoadPopupBehaviour.h"

#include "Quarrowe.Common.Application/Events/EventHandler.h"
#include "Scripts/Game/Presentation/City/Buildings/CityBuildingEvents.h"
#include "Scripts/Game/Presentation/UI/Popups/EditCityBuildingPopup/CityEditPopupParts.h"

namespace Game::Presentation::UI::Popups {

using Quarrowe::Common::MakeHandler;
using CityEvents = Game::Model::City::CityEvents;
using Highlights = City::Highlight::CityHighlightEvents;
using City::Highlight::CityHighlightType;

void EditCityRoadPopupBehaviour::Init() {
    // Both click actions resolve this Ref when they run, so neither reaches a popup that is gone.
    Engine::Ref<EditCityRoadPopupBehaviour> self(this);
    if (auto* toggle = _visibilityBuildingsSwitchButton.Get()) {
        toggle->SetIsOnImmediately(false);
        toggle->SetOnClickAction([self](bool isOn) {
            if (auto* popup = self.Get()) popup->OnBuildingsToggle(isOn);
        });
    }
    if (auto* mode = _modeSwitchButtons.Get()) {
        mode->SetIsOnImmediately(false);
        mode->SetOnClickAction([self](bool isOn) {
            if (auto* popup = self.Get()) popup->OnModeToggle(isOn);
        });
    }
}

void EditCityRoadPopupBehaviour::OnOpen() {
    Base::OnOpen();
    // Subscribed before EnterMode, so that grid events raised in answer to the start event are not
    // missed.
    Subscribe(true);
    // Whatever the last visit left: building mode, buildings shown, nothing spent.
    if (auto* toggle = _visibilityBuildingsSwitchButton.Get()) toggle->SetIsOnImmediately(false);
    if (auto* mode = _modeSwitchButtons.Get()) mode->SetIsOnImmediately(false);
    CityEdit::OnBuildingsToggle(_visibilityBuildingsSwitchButton.Get(), false, nullptr);
    _isBuilding = true;
    // The flag marks the start that comes with opening; returning to building through the mode
    // toggle passes false.
    EnterMode(true);
    TriggerEvent(CityEvents::CityShowGridEvent{});
}

void EditCityRoadPopupBehaviour::OnClose() {
    Base::OnClose();
    // Unsubscribed before CancelMode, so the stop event raised below doesn't come back to this
    // popup's own handlers. That is why the highlights are cleared directly on the next line.
    Subscribe(false);
    StopHighlights();
    TriggerEvent(CityEvents::CityHideGridEvent{});
    TriggerEvent(std::make_shared<City::Buildings::CityShowBuildingsEvent>());
    CancelMode();
}

void EditCityRoadPopupBehaviour::OnDestroy() {
    // Covers a popup destroyed without having closed; after a normal close the call does nothing.
    Subscribe(false);
    Base::OnDestroy();
}

void EditCityRoadPopupBehaviour::OnBuildingsToggle(bool isOn) {
    CityEdit::OnBuildingsToggle(_visibilityBuildingsSwitchButton.Get(), isOn, CityEdit::BusOf(Context()));
}

void EditCityRoadPopupBehaviour::OnModeToggle(bool isDemolishOn) {
    // Must run before the flag changes, because CancelMode picks its event by the mode still
    // active. Switching from building to demolishing raises GridStopRoadBuildingEvent, sets the
    // flag to false, shows a cost of 0 and raises GridStartRoadRemovingEvent. With the flag
    // changed first, the stop would go to the removing mode and building would never be stopped.
    CancelMode();
    _isBuilding = !isDemolishOn;
    EnterMode(false);
}

void EditCityRoadPopupBehaviour::EnterMode(bool isFirstBuilding) {
    ShowCost(0);
    if (_isBuilding) {
        TriggerEvent(RoadEvents::GridStartRoadBuildingEvent{isFirstBuilding});
    } else {
        TriggerEvent(RoadEvents::GridStartRoadRemovingEvent{});
    }
}

void EditCityRoadPopupBehaviour::CancelMode() {
    if (_isBuilding) {
        TriggerEvent(RoadEvents::GridStopRoadBuildingEvent{false});
    } else {
        TriggerEvent(RoadEvents::GridStopRoadRemovingEvent{false});
    }
}

void EditCityRoadPopupBehaviour::Subscribe(bool on) {
    // Makes repeated calls harmless. Leaving the city, for one, asks to unsubscribe in
    // OnCityExited and again in OnClose and OnDestroy, and only the first does any work.
    if (on == _subscribed) return;
    _subscribed = on;
    if (on) {
        // The two branches must list the same event and handler pairs. A pair added only here
        // would stay registered after closing and point at a popup that may be gone.
        RegisterEvent<RoadEvents::GridRoadAddedEvent>(MakeHandler<&EditCityRoadPopupBehaviour::OnRoadAdded>(this));
        RegisterEvent<RoadEvents::GridRoadMarkedForRemoveEvent>(
            MakeHandler<&EditCityRoadPopupBehaviour::OnRoadMarkedForRemove>(this));
        RegisterEvent<RoadEvents::GridStopRoadBuildingEvent>(MakeHandler<&EditCityRoadPopupBehaviour::OnStopBuilding>(this));
        RegisterEvent<RoadEvents::GridStopRoadRemovingEvent>(MakeHandler<&EditCityRoadPopupBehaviour::OnStopRemoving>(this));
        RegisterEvent<CityEvents::CityExitedEvent>(MakeHandler<&EditCityRoadPopupBehaviour::OnCityExited>(this));
    } else {
        UnregisterEvent<RoadEvents::GridRoadAddedEvent>(MakeHandler<&EditCityRoadPopupBehaviour::OnRoadAdded>(this));
        UnregisterEvent<RoadEvents::GridRoadMarkedForRemoveEvent>(
            MakeHandler<&EditCityRoadPopupBehaviour::OnRoadMarkedForRemove>(this));
        UnregisterEvent<RoadEvents::GridStopRoadBuildingEvent>(
            MakeHandler<&EditCityRoadPopupBehaviour::OnStopBuilding>(this));
        UnregisterEvent<RoadEvents::GridStopRoadRemovingEvent>(
            MakeHandler<&EditCityRoadPopupBehaviour::OnStopRemoving>(this));
        UnregisterEvent<CityEvents::CityExitedEvent>(MakeHandler<&EditCityRoadPopupBehaviour::OnCityExited>(this));
    }
}

void EditCityRoadPopupBehaviour::OnRoadAdded(const RoadEvents::GridRoadAddedEvent& evt) {
    // The event carries the running total, so it replaces the shown figure and is not added to it:
    // totals of 100 and then 250 show 250.
    ShowCost(evt.TotalCost);
    // Passing this popup as the source is what lets StopHighlights find the highlight again.
    TriggerEvent(Highlights::CityHighlightGridPositionEvent{evt.Position, CityHighlightType::RoadAdded, this});
}

void EditCityRoadPopupBehaviour::OnRoadMarkedForRemove(const RoadEvents::GridRoadMarkedForRemoveEvent& evt) {
    ShowCost(evt.TotalCost);
    TriggerEvent(Highlights::CityHighlightGridPositionEvent{evt.Position, CityHighlightType::RoadRemoved, this});
}

// Also reached through the popup's own CancelMode when the mode is switched, since it is still
// subscribed then; this clears the old mode's highlights before the new one starts.
void EditCityRoadPopupBehaviour::OnStopBuilding(const RoadEvents::GridStopRoadBuildingEvent&) {
    StopHighlights();
    ShowCost(0);
}

void EditCityRoadPopupBehaviour::OnStopRemoving(const RoadEvents::GridStopRoadRemovingEvent&) {
    StopHighlights();
    ShowCost(0);
}

// Leaving the city closes the tool: its closing steps cancel the mode and hide the grid once.
void EditCityRoadPopupBehaviour::OnCityExited(const CityEvents::CityExitedEvent&) {
    // Done before closing, so a second exit event can't ask for another close while this one is
    // under way.
    Subscribe(false);
    CloseSelf();
}

void EditCityRoadPopupBehaviour::ShowCost(std::int32_t amount) { CityEdit::ShowCost(_costComponent.Get(), amount); }

// Hides by source, so only highlights raised with this popup as their source are addressed.
void EditCityRoadPopupBehaviour::StopHighlights() { TriggerEvent(Highlights::CityHighlightHideSourceEvent{this}); }

} // namespace Game::Presentation::UI::Popups
