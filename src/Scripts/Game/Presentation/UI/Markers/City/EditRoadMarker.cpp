/*
 * Ties the two buttons of a road-edit marker to the city's road events and keeps the confirm
 * button in step with the money in the warehouse. Init copies the parameters, hooks the clicks and
 * registers for material changes; a change of money then repeats the affordability check. Both
 * clicks lead to StopAndRestart, which triggers the stop event with the player's choice and queues
 * the start event after it. OnDestroy takes back the hooks and the registration.
 */
#include "Scripts/Game/Presentation/UI/Markers/City/EditRoadMarker.h"

#include "Quarrowe.Common.Application/Events/EventAggregator.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "Scripts/Game/Model/City/Events/CityEvents.h"
#include "Scripts/Game/Model/ValueObjects/Material.h"
#include "Scripts/Game/Model/Warehouse/IWarehouseModel.h"
#include "Scripts/Game/Model/Warehouse/MaterialIds.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupActions.h"
#include "System/Exception.h"

namespace Game::Presentation::UI::Markers {

using Game::Model::City::CityRoadEvents;
using Game::Model::Warehouse::MaterialIds;

namespace {
constexpr float FloatingTextDuration = 2.0f;
}

void EditRoadMarker::Init(const std::shared_ptr<EditRoadMarkerParameters>& data) {
    if (!data) return;
    _context = data->Context;
    _isAdding = data->IsAdding;
    _cost = data->Cost;
    RefreshConfirm();
    Engine::Ref<EditRoadMarker> self(this);
    const auto hook = [&self](Quarrowe::Common::UxLibrary::UXLibButton* button, void (EditRoadMarker::*reaction)(bool)) {
        if (button == nullptr) return;
        // The action keeps its own copy of the Ref and resolves it at the click, so a click that
        // finds the marker gone does nothing.
        button->SetOnClickAction([self, reaction](bool interactable) {
            if (EditRoadMarker* marker = self.Get()) (marker->*reaction)(interactable);
        });
    };
    hook(_confirmButton.Get(), &EditRoadMarker::OnConfirm);
    hook(_cancelButton.Get(), &EditRoadMarker::OnCancel);
    // A marker re-initialised on the same tile keeps its one registration.
    if (!_registered && Context() != nullptr) {
        RegisterEvent<&EditRoadMarker::OnMaterialChanged>();
        _registered = true;
    }
}

bool EditRoadMarker::IsConfirmInteractable() const {
    // A missing context, game model or warehouse counts as not affordable, which leaves confirm
    // disabled.
    if (_context == nullptr || _context->GameModel() == nullptr) return false;
    const auto* warehouse = _context->GetModel<Game::Model::Warehouse::IWarehouseModel>();
    return warehouse != nullptr && warehouse->HasEnough(Game::Model::ValueObjects::Material(MaterialIds::Money, _cost));
}

void EditRoadMarker::RefreshConfirm() {
    if (auto* confirm = _confirmButton.Get()) confirm->SetInteractable(IsConfirmInteractable());
}

void EditRoadMarker::OnMaterialChanged(const Game::Model::Warehouse::WarehouseEvents::MaterialChangedEvent& evt) {
    if (evt.MaterialId == MaterialIds::Money) RefreshConfirm();
}

void EditRoadMarker::OnConfirm(bool interactable) {
    if (!interactable) {
        if (_context == nullptr) return;
        // Notifications() yields no pointer to test, so an absent manager shows up as this
        // exception; the tap then leaves only a log line.
        try {
            _context->Notifications().ShowFloatingText(Popup::PopupActions::Translate(_context, "GUI439"),
                                                       FloatingTextDuration);
        } catch (const System::NullReferenceException&) {
            Log::Error("EditRoadMarker.OnConfirm: no notification manager");
        }
        return;
    }
    StopAndRestart(true);
}

void EditRoadMarker::OnCancel(bool interactable) {
    if (interactable) StopAndRestart(false);
}

void EditRoadMarker::StopAndRestart(bool isConfirmed) {
    if (_context == nullptr || _context->EventAggregator() == nullptr) return;
    Quarrowe::Common::EventAggregator& bus = *_context->EventAggregator();
    // The stop removes this marker: nothing of it is used after the trigger.
    const bool isAdding = _isAdding;
    if (isAdding) {
        // Only the stop event carries the choice, true after confirm and false after cancel; the
        // restart is the same for both.
        bus.Trigger(CityRoadEvents::GridStopRoadBuildingEvent{isConfirmed});
        bus.TriggerAsync(CityRoadEvents::GridStartRoadBuildingEvent{false});
    } else {
        bus.Trigger(CityRoadEvents::GridStopRoadRemovingEvent{isConfirmed});
        bus.TriggerAsync(CityRoadEvents::GridStartRoadRemovingEvent{});
    }
}

void EditRoadMarker::OnDestroy() {
    for (auto* button : {_confirmButton.Get(), _cancelButton.Get()}) {
        if (button != nullptr) button->RemoveAllListeners();
    }
    // The flag is still false when Init got no data or found no context, and then there is no
    // registration to take back.
    if (_registered) UnregisterEvent<&EditRoadMarker::OnMaterialChanged>();
    _registered = false;
}

} // namespace Game::Presentation::UI::Markers
