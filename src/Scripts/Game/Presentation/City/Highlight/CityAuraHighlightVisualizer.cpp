/*
 * Translates building, popup and move events into highlight requests on the event bus and into the
 * saturation of buildings; it draws no highlight itself. ShowAura sends an area with the building
 * as its source, and hiding sends that same building again, so no list of shown auras is kept
 * here. The grid data and the building visualiser taken at assignment serve the handlers. During a
 * move, leaving a cell hides the aura, and arriving shows it again and recolours the buildings
 * around it.
 */
#include "Scripts/Game/Presentation/City/Highlight/CityAuraHighlightVisualizer.h"

#include "Grid/Scripts/Data/Grid/GridData.h"
#include "Grid/Scripts/Data/GridExtensionManagers/GridExtensionsManager.h"
#include "Grid/Scripts/Data/Node/GridNode.h"
#include "Grid/Scripts/Visualization/Grid/GridVisualizersManager.h"
#include "Quarrowe.Common.Application/Events/EventAggregator.h"
#include "Quarrowe.Common.Application/Events/EventHandler.h"
#include "Scripts/Game/Model/City/Grid/CityGridUtils.h"
#include "Scripts/Game/Presentation/City/Buildings/CityBuildingBehaviour.h"
#include "Scripts/Game/Presentation/City/Buildings/CityBuildingVisualizer.h"
#include "Scripts/Game/Presentation/City/Highlight/CityHighlightEvents.h"
#include "Scripts/Game/Presentation/PresentationContext.h"

namespace Game::Presentation::City::Highlight {

using Buildings::CityBuildingBehaviour;
using Game::Model::City::Grid::CityGridUtils;
using Game::Model::City::Grid::Data::CityBuildingPointerData;
using Game::Model::City::Grid::Data::CityBuildingVisualData;
using Quarrowe::Common::MakeHandler;
namespace ModelCity = Game::Model::City;

namespace {

Quarrowe::Common::EventAggregator* Bus() {
    PresentationContext* context = CV3GridVisualizer::Context();
    return context != nullptr ? context->EventAggregator() : nullptr;
}

// True also guarantees that the visual data exists; OnMoveArrivedAtNewPosition relies on this when
// it dereferences the data without a check of its own.
bool IsAuraSource(const CityBuildingBehaviour* building) {
    return building != nullptr && building->CityBuildingVisualData() &&
           building->CityBuildingVisualData()->IsAuraSource;
}

// HandlerEventOf derives the event type from the method itself, so a method's address is all the
// list below needs to hold.
template <auto M>
struct Handler {
    static void Register(Quarrowe::Common::EventAggregator& bus, CityAuraHighlightVisualizer* self) {
        bus.Register<Quarrowe::Common::HandlerEventOf<M>>(MakeHandler<M>(self), 0);
    }
    static void Unregister(Quarrowe::Common::EventAggregator& bus, CityAuraHighlightVisualizer* self) {
        bus.Unregister<Quarrowe::Common::HandlerEventOf<M>>(MakeHandler<M>(self));
    }
};

// Registration and removal of the nine handlers, in one list.
template <auto... Ms>
struct HandlerList {};
using Handlers = HandlerList<&CityAuraHighlightVisualizer::OnBuildingClicked,
                             &CityAuraHighlightVisualizer::OnBuildingPressed,
                             &CityAuraHighlightVisualizer::OnEditPopupOpened,
                             &CityAuraHighlightVisualizer::OnEditPopupClosed,
                             &CityAuraHighlightVisualizer::OnMoveLeftOldPosition,
                             &CityAuraHighlightVisualizer::OnMoveArrivedAtNewPosition,
                             &CityAuraHighlightVisualizer::OnCityExited,
                             &CityAuraHighlightVisualizer::OnUpgradePopupClosed,
                             &CityAuraHighlightVisualizer::OnBuildingPopupClosed>;

// The fold expands to one Register call per listed method, in list order. UnregisterAll walks the
// same list, so a new handler needs a single entry to be both added and removed.
template <auto... Ms>
void RegisterAll(HandlerList<Ms...>, Quarrowe::Common::EventAggregator& bus, CityAuraHighlightVisualizer* self) {
    (Handler<Ms>::Register(bus, self), ...);
}
template <auto... Ms>
void UnregisterAll(HandlerList<Ms...>, Quarrowe::Common::EventAggregator& bus,
                   CityAuraHighlightVisualizer* self) {
    (Handler<Ms>::Unregister(bus, self), ...);
}

} // namespace

void CityAuraHighlightVisualizer::AssignGridVisualizerManager(Grid::GridVisualizersManager* gridVisualizersManager) {
    CV3GridVisualizer::AssignGridVisualizerManager(gridVisualizersManager);
    Grid::GridExtensionsManager* extensions =
        gridVisualizersManager != nullptr ? gridVisualizersManager->GetGridExtensionsManager() : nullptr;
    // Grid data and visualiser are taken anew on each assignment, even when the handlers are
    // already registered, and before registration so that the first event finds them.
    _gridData = extensions != nullptr ? extensions->GetGridData() : nullptr;
    _cityBuildingVisualizer = Engine::Ref<Buildings::CityBuildingVisualizer>(
        gridVisualizersManager != nullptr ? gridVisualizersManager->GetVisualizerExtension<Buildings::CityBuildingVisualizer>()
                                          : nullptr);
    Quarrowe::Common::EventAggregator* bus = Bus();
    if (bus == nullptr || _registered) return;
    RegisterAll(Handlers{}, *bus, this);
    _registered = true;
}

void CityAuraHighlightVisualizer::OnDestroy() {
    Quarrowe::Common::EventAggregator* bus = Bus();
    // The flag is cleared only when a bus is there to remove the handlers from, so it keeps
    // matching what was registered.
    if (bus == nullptr || !_registered) return;
    _registered = false;
    UnregisterAll(Handlers{}, *bus, this);
}

void CityAuraHighlightVisualizer::ShowAura(CityBuildingBehaviour* building) {
    if (building == nullptr || !building->CityBuildingVisualData() || _gridData == nullptr) return;
    const Grid::GridPoint& position = building->CurrentGridPosition();
    // A building whose current position has no tile, such as one held beyond the grid's edge, gets
    // no aura.
    if (_gridData->GetGridNodeAtPosition(position) == nullptr) return;
    const CityBuildingVisualData& visual = *building->CityBuildingVisualData();
    if (Quarrowe::Common::EventAggregator* bus = Bus()) {
        // The area follows from the visual data and the current position, so a moved building
        // needs a fresh call. An inactive building still shows its area, but with the inactive
        // highlight type.
        bus->Trigger(CityHighlightEvents::CityHighlightGridAreaEvent{
            CityGridUtils::GetTheoreticalAuraGridArea(visual, position),
            visual.IsActive ? CityHighlightType::Aura : CityHighlightType::AuraInactive, building});
    }
}

void CityAuraHighlightVisualizer::HideAllAuras() {
    Buildings::CityBuildingVisualizer* visualizer = _cityBuildingVisualizer.Get();
    if (visualizer == nullptr) return;
    Quarrowe::Common::EventAggregator* bus = Bus();
    for (CityBuildingBehaviour* building : visualizer->CityBuildingBehaviours()) {
        // The request goes out for each aura source, whether or not its aura is showing, because
        // none of that is recorded here.
        if (IsAuraSource(building) && bus != nullptr)
            bus->Trigger(CityHighlightEvents::CityHighlightHideSourceEvent{building});
        // Outside the condition on purpose: buildings that are not sources are the ones greyed out
        // during a move, and they regain full colour even when there is no bus.
        building->SetSaturation(1.0f);
    }
}

void CityAuraHighlightVisualizer::OnBuildingClicked(const Buildings::CityBuildingClickedEvent& evt) {
    // Hiding has to come first, or it would remove the aura just requested. A click on a building
    // without an aura therefore just clears the others.
    HideAllAuras();
    if (IsAuraSource(evt.CityBuildingBehaviour)) ShowAura(evt.CityBuildingBehaviour);
}

void CityAuraHighlightVisualizer::OnBuildingPressed(const Buildings::CityBuildingPressedEvent&) { HideAllAuras(); }

void CityAuraHighlightVisualizer::OnEditPopupOpened(const Buildings::EditCityBuildingPopupOpenedEvent&) {
    Buildings::CityBuildingVisualizer* visualizer = _cityBuildingVisualizer.Get();
    if (visualizer == nullptr) return;
    // Shows the auras of all sources together, unlike a click, which leaves only one.
    for (CityBuildingBehaviour* building : visualizer->CityBuildingBehaviours()) {
        if (IsAuraSource(building)) ShowAura(building);
    }
}

void CityAuraHighlightVisualizer::OnEditPopupClosed(const ModelCity::EditCityBuildingPopupClosedEvent&) {
    HideAllAuras();
}

void CityAuraHighlightVisualizer::OnMoveLeftOldPosition(const Buildings::CityBuildingMoveLeftOldPositionEvent& evt) {
    if (!IsAuraSource(evt.CityBuildingBehaviour)) return;
    // Hides just the moved building's aura; saturation stays as it is until the arrival recolours
    // the buildings or HideAllAuras resets them.
    if (Quarrowe::Common::EventAggregator* bus = Bus())
        bus->Trigger(CityHighlightEvents::CityHighlightHideSourceEvent{evt.CityBuildingBehaviour});
}

void CityAuraHighlightVisualizer::OnMoveArrivedAtNewPosition(
    const Buildings::CityBuildingMoveArrivedAtNewPositionEvent& evt) {
    CityBuildingBehaviour* moved = evt.CityBuildingBehaviour;
    if (!IsAuraSource(moved)) return;
    // The new aura is requested before the checks below, so it appears even when there is no
    // visualiser to recolour buildings with.
    ShowAura(moved);
    Buildings::CityBuildingVisualizer* visualizer = _cityBuildingVisualizer.Get();
    if (visualizer == nullptr || _gridData == nullptr) return;
    // Greys out the other buildings that are not sources on every arrival, so those reached only
    // from the previous position lose their colour again. Other sources keep theirs. The loop
    // below then restores what the aura reaches: of a house inside the area, a shop inside it and
    // a house outside, only the first returns to 1.
    for (CityBuildingBehaviour* building : visualizer->CityBuildingBehaviours()) {
        if (building != moved && !IsAuraSource(building)) building->SetSaturation(0.0f);
    }
    const Grid::GridArea area =
        CityGridUtils::GetTheoreticalAuraGridArea(*moved->CityBuildingVisualData(), moved->CurrentGridPosition());
    for (const Grid::GridPoint& position : area.GetNodePositions()) {
        // The area may extend past the grid's edge, and cells may hold no building; both are
        // skipped.
        const Grid::GridNode* node = _gridData->GetGridNodeAtPosition(position);
        const auto pointer = node != nullptr ? node->GetNodeData<CityBuildingPointerData>() : nullptr;
        if (!pointer) continue;
        // A covered cell only points to the building's origin cell, where the visual data is
        // stored: with origin (4, 4), a hit on (5, 5) is looked up at (4, 4). A building covering
        // several cells of the area is found several times, which just sets the same saturation
        // again.
        const Grid::GridNode* origin = _gridData->GetGridNodeAtPosition(pointer->BuildingPosition);
        const auto visual = origin != nullptr ? origin->GetNodeData<CityBuildingVisualData>() : nullptr;
        if (!visual || !visual->IsResidential) continue;
        // The visual data object itself is the key to the behaviour, and a building without one is
        // passed over.
        if (CityBuildingBehaviour* reached = visualizer->BehaviourOf(visual.get())) reached->SetSaturation(1.0f);
    }
}

// Leaving the city, like the popup closings below, may come after a move, so the full hide is
// needed to restore saturation as well as to remove auras.
void CityAuraHighlightVisualizer::OnCityExited(const ModelCity::CityEvents::CityExitedEvent&) { HideAllAuras(); }

void CityAuraHighlightVisualizer::OnUpgradePopupClosed(const ModelCity::CityBuildingUpgradePopupClosedEvent&) {
    HideAllAuras();
}

void CityAuraHighlightVisualizer::OnBuildingPopupClosed(const ModelCity::CityBuildingPopupClosedEvent&) {
    HideAllAuras();
}

} // namespace Game::Presentation::City::Highlight
