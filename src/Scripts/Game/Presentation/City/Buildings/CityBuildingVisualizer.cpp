/*
 * Keeps track of the city's building components and switches buildings between their 3D look and a
 * flat coloured area. Awake, data-set and destroy events maintain a list of components and a map
 * from building record to component. A template added with a building record gets its component
 * bound here and is then announced on the bus. Buildings turn flat in two ways that share one
 * hidden list: all that are not lifted, on the hide event, or just those under a building being
 * moved. While the first is in force, move events are ignored, so the two never undo each other.
 */
#include "Scripts/Game/Presentation/City/Buildings/CityBuildingVisualizer.h"

#include <algorithm>

#include "Grid/Scripts/Data/Grid/GridData.h"
#include "Grid/Scripts/Data/GridExtensionManagers/GridExtensionsManager.h"
#include "Grid/Scripts/Data/Node/GridNode.h"
#include "Grid/Scripts/Visualization/Grid/GridVisualizersManager.h"
#include "Quarrowe.Common.Application/Events/EventAggregator.h"
#include "Quarrowe.Common.Application/Events/EventHandler.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "Scripts/Game/Model/City/Grid/CityGridUtils.h"
#include "Scripts/Game/Presentation/City/Buildings/CityBuildingBehaviour.h"
#include "Scripts/Game/Presentation/City/CityGlobalBakingVisualizer.h"
#include "Scripts/Game/Presentation/PresentationContext.h"

namespace Game::Presentation::City::Buildings {

using Game::Model::City::CityEvents;
using Game::Model::City::Grid::CityGridUtils;
using Game::Model::City::Grid::Data::CityBuildingPointerData;
using Highlight::CityHighlightEvents;
using Highlight::CityHighlightType;
using Quarrowe::Common::MakeHandler;

// Passes on the base part alone. The building list, the map, the hidden list and the grid are not
// copied, so a clone needs its own OnAssigned call and its own building events.
CityBuildingVisualizer::CityBuildingVisualizer(const CityBuildingVisualizer& other)
    : Engine::Cloneable<CityBuildingVisualizer, CityTemplateVisualizer>(other) {}

// Without a manager or an extensions manager the grid stays null, and moves then flatten nothing.
// The baking visualiser may be missing too, which turns Recombine into a no-op.
void CityBuildingVisualizer::OnAssigned(Grid::GridVisualizersManager* gridVisualizersManager) {
    _cityBuildingBehaviours.reserve(128);
    _cityBuildingDataToBehaviours.reserve(128);
    _hiddenBuildings.reserve(16);
    Grid::GridExtensionsManager* extensions =
        gridVisualizersManager != nullptr ? gridVisualizersManager->GetGridExtensionsManager() : nullptr;
    _grid = extensions != nullptr ? extensions->GetGridData() : nullptr;
    _cityGlobalBakingVisualizer = Engine::Ref<CityGlobalBakingVisualizer>(
        gridVisualizersManager != nullptr ? gridVisualizersManager->GetVisualizerExtension<CityGlobalBakingVisualizer>()
                                          : nullptr);
}

void CityBuildingVisualizer::RegisterMore(Quarrowe::Common::EventAggregator& bus) {
    bus.Register<CityBuildingAwakeEvent>(MakeHandler<&CityBuildingVisualizer::OnBuildingAwake>(this), 0);
    bus.Register<CityBuildingDataSetEvent>(MakeHandler<&CityBuildingVisualizer::OnBuildingDataSet>(this), 0);
    bus.Register<CityBuildingDestroyEvent>(MakeHandler<&CityBuildingVisualizer::OnBuildingDestroy>(this), 0);
    bus.Register<CityShowBuildingsEvent>(MakeHandler<&CityBuildingVisualizer::OnShowBuildings>(this), 0);
    bus.Register<CityHideBuildingsEvent>(MakeHandler<&CityBuildingVisualizer::OnHideBuildings>(this), 0);
    bus.Register<CityBuildingMoveArrivedAtNewPositionEvent>(
        MakeHandler<&CityBuildingVisualizer::OnMoveBuildingArrivedAtNewPosition>(this), 0);
}

// Has to mirror RegisterMore entry for entry, since a handler left on the bus would keep pointing
// at this object.
void CityBuildingVisualizer::UnregisterMore(Quarrowe::Common::EventAggregator& bus) {
    bus.Unregister<CityBuildingAwakeEvent>(MakeHandler<&CityBuildingVisualizer::OnBuildingAwake>(this));
    bus.Unregister<CityBuildingDataSetEvent>(MakeHandler<&CityBuildingVisualizer::OnBuildingDataSet>(this));
    bus.Unregister<CityBuildingDestroyEvent>(MakeHandler<&CityBuildingVisualizer::OnBuildingDestroy>(this));
    bus.Unregister<CityShowBuildingsEvent>(MakeHandler<&CityBuildingVisualizer::OnShowBuildings>(this));
    bus.Unregister<CityHideBuildingsEvent>(MakeHandler<&CityBuildingVisualizer::OnHideBuildings>(this));
    bus.Unregister<CityBuildingMoveArrivedAtNewPositionEvent>(
        MakeHandler<&CityBuildingVisualizer::OnMoveBuildingArrivedAtNewPosition>(this));
}

// Returns a fresh list of raw pointers, skipping destroyed components, so a caller can loop over
// it while the member list changes. The pointers are for immediate use, not for keeping.
std::vector<CityBuildingBehaviour*> CityBuildingVisualizer::CityBuildingBehaviours() const {
    std::vector<CityBuildingBehaviour*> alive;
    for (const auto& building : _cityBuildingBehaviours) {
        if (CityBuildingBehaviour* b = building.Get()) alive.push_back(b);
    }
    return alive;
}

CityBuildingBehaviour* CityBuildingVisualizer::BehaviourOf(const Visual* record) const {
    const auto found = _cityBuildingDataToBehaviours.find(record);
    // The map is keyed by raw address, which a new record may reuse once the old one is freed.
    // Locking the stored weak pointer and comparing it shows that the entry belongs to this very
    // record; otherwise the entry counts as not found.
    if (found == _cityBuildingDataToBehaviours.end() || found->second.first.lock().get() != record) return nullptr;
    return found->second.second.Get();
}

void CityBuildingVisualizer::OnBuildingAwake(const CityBuildingAwakeEvent& evt) {
    if (evt.CityBuildingBehaviour != nullptr) _cityBuildingBehaviours.emplace_back(evt.CityBuildingBehaviour);
}

void CityBuildingVisualizer::OnBuildingDataSet(const CityBuildingDataSetEvent& evt) {
    CityBuildingBehaviour* building = evt.CityBuildingBehaviour;
    if (building == nullptr || !building->CityBuildingVisualData()) return;
    const auto& record = building->CityBuildingVisualData();
    // Overwrites any earlier entry, so the component bound last answers for the record.
    _cityBuildingDataToBehaviours[record.get()] = {record, Engine::Ref<CityBuildingBehaviour>(building)};
}

void CityBuildingVisualizer::OnBuildingDestroy(const CityBuildingDestroyEvent& evt) {
    CityBuildingBehaviour* building = evt.CityBuildingBehaviour;
    if (building == nullptr) return;
    // Also sweeps out references that have already died, not just this building's.
    std::erase_if(_cityBuildingBehaviours, [building](const auto& b) { return b.Get() == building || !b; });
    if (const auto& record = building->CityBuildingVisualData()) {
        const auto found = _cityBuildingDataToBehaviours.find(record.get());
        // Another component may have taken over the record since. If A is destroyed after B was
        // bound to the same record, B's entry must stay.
        if (found != _cityBuildingDataToBehaviours.end() && found->second.second.Get() == building)
            _cityBuildingDataToBehaviours.erase(found);
    }
}

void CityBuildingVisualizer::OnTemplateAdded(const CityEvents::CityTemplateAdded& evt) {
    const auto record = std::dynamic_pointer_cast<Visual>(evt.TemplateData);
    Engine::SceneObject* instance = evt.Instance.Get();
    if (!record || instance == nullptr) return;
    CityBuildingBehaviour* building = instance->GetComponent<CityBuildingBehaviour>();
    if (building == nullptr) building = instance->AddComponent<CityBuildingBehaviour>();
    building->SetData(record);
    // Raised after SetData so that handlers find the binding already done.
    if (Quarrowe::Common::EventAggregator* bus = Bus()) bus->Trigger(CityBuildingAdded{building});
}

void CityBuildingVisualizer::OnTemplateDataChanged(const CityEvents::CityTemplateDataChanged& evt) {
    if (!std::dynamic_pointer_cast<Visual>(evt.TemplateData)) return;
    Engine::SceneObject* instance = evt.Instance.Get();
    CityBuildingBehaviour* building = instance != nullptr ? instance->GetComponent<CityBuildingBehaviour>() : nullptr;
    if (building != nullptr) building->OnGridDataChanged();
}

void CityBuildingVisualizer::ShowFlatBuildingHighlight(CityBuildingBehaviour* building) {
    if (building == nullptr || !building->CityBuildingVisualData()) return;
    building->SetVisible(false);
    // Duplicates are allowed on purpose of the count: a building flattened twice has two entries
    // and two highlights, and is restored twice.
    _hiddenBuildings.emplace_back(building);
    if (Quarrowe::Common::EventAggregator* bus = Bus()) {
        bus->Trigger(CityHighlightEvents::CityHighlightGridAreaEvent{
            CityGridUtils::GetBuildingArea(*building->CityBuildingVisualData()),
            building->CityBuildingVisualData()->IsResidential ? CityHighlightType::FlatResidential
                                                              : CityHighlightType::FlatService,
            this});
    }
}

void CityBuildingVisualizer::HideFlatBuildingHighlight(CityBuildingBehaviour* building) {
    if (building == nullptr) return;
    building->SetVisible(true);
    const auto first = std::find_if(_hiddenBuildings.begin(), _hiddenBuildings.end(),
                                    [building](const auto& hidden) { return hidden.Get() == building; });
    if (first != _hiddenBuildings.end()) _hiddenBuildings.erase(first);
    if (!building->CityBuildingVisualData()) return;
    if (Quarrowe::Common::EventAggregator* bus = Bus()) {
        // The area is worked out afresh from the record, so it matches the one highlighted earlier
        // only while the record's area is unchanged. The source must be the same object as well.
        bus->Trigger(CityHighlightEvents::CityHighlightHideAreaEvent{
            CityGridUtils::GetBuildingArea(*building->CityBuildingVisualData()), this});
    }
}

void CityBuildingVisualizer::RestoreHiddenBuildings() {
    // From the last to the first; a building destroyed meanwhile only leaves the list.
    while (!_hiddenBuildings.empty()) {
        CityBuildingBehaviour* building = _hiddenBuildings.back().Get();
        if (building == nullptr) {
            _hiddenBuildings.pop_back();
            continue;
        }
        const std::size_t before = _hiddenBuildings.size();
        // With entries A, B, A the first round removes the leading A, the second the remaining A,
        // the third B, so each highlight raised gets its own hide event.
        HideFlatBuildingHighlight(building);
        // The first occurrence went; the last entry, when it is another occurrence, goes next round.
        if (_hiddenBuildings.size() == before) _hiddenBuildings.pop_back();
    }
}

void CityBuildingVisualizer::Recombine() {
    // Callers run this once after a whole batch of visibility changes, not per building.
    if (CityGlobalBakingVisualizer* baking = _cityGlobalBakingVisualizer.Get()) baking->ForceRecombineTemplates();
}

void CityBuildingVisualizer::OnHideBuildings(const std::shared_ptr<CityHideBuildingsEvent>&) {
    for (CityBuildingBehaviour* building : CityBuildingBehaviours()) {
        // A lifted building stays visible while the rest go flat.
        if (!building->IsPickedUp()) ShowFlatBuildingHighlight(building);
    }
    Recombine();
    _areBuildingsHidden = true;
}

void CityBuildingVisualizer::OnShowBuildings(const std::shared_ptr<CityShowBuildingsEvent>&) {
    RestoreHiddenBuildings();
    Recombine();
    _areBuildingsHidden = false;
}

void CityBuildingVisualizer::OnMoveBuildingArrivedAtNewPosition(const CityBuildingMoveArrivedAtNewPositionEvent& evt) {
    // Restoring here would bring back buildings that the hide event flattened.
    if (_areBuildingsHidden) return;
    // Buildings covered at the previous position come back first, so only those under the new one
    // end up flat.
    RestoreHiddenBuildings();
    CityBuildingBehaviour* moving = evt.CityBuildingBehaviour;
    if (moving != nullptr && moving->CityBuildingVisualData() && _grid != nullptr) {
        // The footprint is taken at the event's position, not at the one held in the record.
        const Grid::GridArea area = CityGridUtils::GetTheoreticalBuildingArea(*moving->CityBuildingVisualData(), evt.NewPosition);
        for (const Grid::GridPoint& position : area.GetNodePositions()) {
            const Grid::GridNode* node = _grid->GetGridNodeAtPosition(position);
            const auto pointer = node != nullptr ? node->GetNodeData<CityBuildingPointerData>() : nullptr;
            if (!pointer) continue;
            // A covered tile holds just a pointer to the building's origin, and the record sits on
            // the origin node. A moved footprint over two tiles of one building therefore reaches
            // that building twice.
            const Grid::GridNode* origin = _grid->GetGridNodeAtPosition(pointer->BuildingPosition);
            const auto visual = origin != nullptr ? origin->GetNodeData<Visual>() : nullptr;
            if (CityBuildingBehaviour* covered = visual ? BehaviourOf(visual.get()) : nullptr)
                ShowFlatBuildingHighlight(covered);
        }
    }
    // Needed even when nothing is covered now, as the restore above may have changed what is
    // visible.
    Recombine();
}

} // namespace Game::Presentation::City::Buildings
