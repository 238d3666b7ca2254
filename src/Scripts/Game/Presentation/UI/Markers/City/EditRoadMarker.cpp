#include "Scripts/Game/Presentation/UI/Markers/City/EditRoadMarker.h"

#include "Quarrowe.Common.Application/Events/EventAggregator.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "Scripts/Game/Model/City/Events/CityEvents.h"
#include "Scripts/Game/Model/Warehouse/IWarehouseModel.h"
#include "Scripts/Game/Model/Warehouse/MaterialIds.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupActions.h"
#include "System/Exception.h"

namespace Game::Presentation::UI::Markers {

using Game::Model::City::CityRoadEvents;

namespace {
constexpr float FloatingTextDuration = 2.0f;
}

void EditRoadMarker::Init(const std::shared_ptr<EditRoadMarkerParameters>& data) {
    if (!data) return;
    _context = data->Context;
    _isAdding = data->IsAdding;
    _cost = data->Cost;
}

bool EditRoadMarker::IsConfirmInteractable() const {
    if (_context == nullptr || _context->GameModel() == nullptr) return false;
    const auto* warehouse = _context->GetModel<Game::Model::Warehouse::IWarehouseModel>();
    return warehouse != nullptr && warehouse->GetAmount(Game::Model::Warehouse::MaterialIds::Money) >= _cost;
}

void EditRoadMarker::OnConfirm() {
    if (!IsConfirmInteractable()) {
        if (_context == nullptr) return;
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

void EditRoadMarker::OnCancel() { StopAndRestart(false); }

void EditRoadMarker::StopAndRestart(bool isConfirmed) {
    if (_context == nullptr || _context->EventAggregator() == nullptr) return;
    Quarrowe::Common::EventAggregator& bus = *_context->EventAggregator();
    if (_isAdding) {
        bus.Trigger(CityRoadEvents::GridStopRoadBuildingEvent{isConfirmed});
        bus.TriggerAsync(CityRoadEvents::GridStartRoadBuildingEvent{false});
    } else {
        bus.Trigger(CityRoadEvents::GridStopRoadRemovingEvent{isConfirmed});
        bus.TriggerAsync(CityRoadEvents::GridStartRoadRemovingEvent{});
    }
}

} // namespace Game::Presentation::UI::Markers
