/*
 * Picks the mesh variant a trainyard location shows by translating its current model level into a
 * visual index. Init puts the scene in a known state, subscribes to the events that fit
 * LocationType and then applies the current index through Refresh without animation. Later each
 * upgrade event passes a location or factory filter, reads the index again through TryGetIndex and
 * reaches Apply, which animates only when the index differs from _currentBuildingId. LocationType,
 * and FactoryId for a factory slot, must therefore be set before Init runs, since they decide both
 * the subscription and the lookup.
 */
#include "Scripts/Game/Presentation/Trainyard/Buildings/BuildingMeshSwitcherIdentifier.h"

#include "Scripts/Definitions/BuildingLevelDefinitions.h"
#include "Scripts/Definitions/FactoryDefinitions.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/PassengerStationLevelDefinition.h"
#include "Scripts/Definitions/SupplyDepotLevelDefinition.h"
#include "Scripts/Definitions/WagonDefinitions.h"
#include "Scripts/Game/Model/CargoCrane/ICargoCraneModel.h"
#include "Scripts/Game/Model/Factory/IFactoryModel.h"
#include "Scripts/Game/Model/FuelStation/IFuelStationModel.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Model/LocomotiveDepot/LocomotiveDepotModel.h"
#include "Scripts/Game/Model/PassengerStation/PassengerStationModel.h"
#include "Scripts/Game/Model/SupplyDepot/SupplyDepotModel.h"
#include "Scripts/Game/Model/WagonDepot/WagonDepotModel.h"
#include "Scripts/Game/Model/Warehouse/IWarehouseModel.h"
#include "Scripts/Game/Presentation/Managers/VisualUpgradeManager.h"
#include "System/Exception.h"

namespace Game::Presentation::Trainyard {

using Type = TrainyardLocationsEnum;
namespace Model = Game::Model;

namespace {

// Turns a null pointer into a NullReferenceException at the point of use, so a lookup chain such
// as context, model, level fails at its first absent link instead of dereferencing null.
template <class T>
T& Required(T* value) {
    if (value == nullptr) throw System::NullReferenceException();
    return *value;
}

// Same check for a definition row. The returned reference does not own the row, so some shared_ptr
// must keep the row alive while the reference is used.
template <class Row>
const Row& Level(const std::shared_ptr<const Row>& row) {
    if (row == nullptr) throw System::NullReferenceException();
    return *row;
}

} // namespace

void BuildingMeshSwitcherIdentifier::Init(const Model::Identifiers::FactoryId& factoryId) {
    // An id without a value is stored as an empty string, which TryGetIndex and OnFactoryChanged
    // both read as "no factory", so the slot stays on its default buildings.
    FactoryId = factoryId.HasValue() ? factoryId.Id() : std::string();
    Init();
}

void BuildingMeshSwitcherIdentifier::Init() {
    // Every variant is switched off first, because the scene may have several of them active and
    // the default buildings must not overlap them. Empty references in the lists are skipped.
    for (const auto& switcher : MeshSwitchers) {
        if (!switcher) continue;
        for (const auto& mesh : switcher->Meshes) {
            if (mesh) mesh->SetActive(false);
        }
    }
    for (const auto& building : DefaultBuildings) {
        if (building) building->SetActive(true);
    }
    // A building and its rails share one event, as both looks derive from the same level
    // definition. Locations outside these cases subscribe to nothing.
    switch (LocationType) {
    case Type::PASSENGER_STATION:
    case Type::PASSENGER_RAILS:
        _subscriptions.Add<&BuildingMeshSwitcherIdentifier::OnPassengerStationUpgraded>(
            Required(SubscriptionEventAggregator()), this);
        break;
    case Type::CARGO_CRANE:
    case Type::CARGO_RAILS:
        _subscriptions.Add<&BuildingMeshSwitcherIdentifier::OnCargoCraneUpgraded>(
            Required(SubscriptionEventAggregator()), this);
        break;
    case Type::WAGON_DEPOT:
    case Type::WAGON_DEPOT_RAILS:
        _subscriptions.Add<&BuildingMeshSwitcherIdentifier::OnWagonDepotUpgraded>(
            Required(SubscriptionEventAggregator()), this);
        break;
    case Type::LOCOMOTIVE_DEPOT:
    case Type::LOCOMOTIVE_DEPOT_RAILS:
        _subscriptions.Add<&BuildingMeshSwitcherIdentifier::OnLocomotiveDepotUpgraded>(
            Required(SubscriptionEventAggregator()), this);
        break;
    case Type::FUEL_STATION:
        _subscriptions.Add<&BuildingMeshSwitcherIdentifier::OnFuelStationUpgraded>(
            Required(SubscriptionEventAggregator()), this);
        break;
    case Type::FACTORY:
        // A factory slot needs two events: the build event for when its factory comes into
        // existence, and the upgrade event for later levels.
        _subscriptions.Add<&BuildingMeshSwitcherIdentifier::OnFactoryBuild>(
            Required(SubscriptionEventAggregator()), this);
        _subscriptions.Add<&BuildingMeshSwitcherIdentifier::OnFactoryUpgraded>(
            Required(SubscriptionEventAggregator()), this);
        break;
    case Type::WAREHOUSE:
    case Type::WAREHOUSE_RAILS:
        _subscriptions.Add<&BuildingMeshSwitcherIdentifier::OnWarehouseUpgraded>(
            Required(SubscriptionEventAggregator()), this);
        break;
    case Type::SUPPLY_DEPOT:
        _subscriptions.Add<&BuildingMeshSwitcherIdentifier::OnSupplyDepotChanged>(
            Required(SubscriptionEventAggregator()), this);
        break;
    default:
        break;
    }
    // Comes last, so that the index is applied over the hidden variants and the default buildings
    // shown above.
    Refresh();
}

void BuildingMeshSwitcherIdentifier::Refresh() {
    // Starts from the current index because TryGetIndex leaves its argument alone when it returns
    // false. With NONE on a fresh object the index stays 0, so the switchers still receive mesh 0
    // and the default buildings are hidden.
    int index = _currentBuildingId;
    if (!TryGetIndex(LocationType, index)) {
        // Only a factory slot stops here, which keeps its default buildings visible while the
        // model has no such factory.
        if (LocationType == Type::FACTORY) return;
    }
    _currentBuildingId = index;
    ApplyMeshSwitches(index, false, nullptr);
}

// Writes index only when it returns true. Absent models or level rows throw, apart from the supply
// depot's level, while a factory that is not there is an ordinary false.
bool BuildingMeshSwitcherIdentifier::TryGetIndex(Type type, int& index) const {
    PresentationContext& context = Required(Context());
    switch (type) {
    case Type::PASSENGER_STATION:
    case Type::PASSENGER_RAILS: {
        auto& station = Required(Required(context.GameModel()).Get<Model::PassengerStation::PassengerStationModel>());
        const auto& level = Level(station.LevelDefinition());
        // One level row carries separate indices for building and rails, so an upgrade may change
        // one look and leave the other as it was.
        index = type == Type::PASSENGER_STATION ? level.BuildingVisualIndex : level.RailsVisualIndex;
        return true;
    }
    case Type::CARGO_CRANE:
    case Type::CARGO_RAILS: {
        const auto& level = Level(Required(context.GetModel<Model::CargoCrane::ICargoCraneModel>()).LevelDefinition());
        index = type == Type::CARGO_CRANE ? level.BuildingVisualIndex : level.RailsVisualIndex;
        return true;
    }
    case Type::WAGON_DEPOT:
    case Type::WAGON_DEPOT_RAILS: {
        const auto& level = Level(Required(context.GetModel<Model::WagonDepot::IWagonDepotModel>()).LevelDefinition());
        index = type == Type::WAGON_DEPOT ? level.BuildingVisualIndex : level.RailsVisualIndex;
        return true;
    }
    case Type::LOCOMOTIVE_DEPOT:
    case Type::LOCOMOTIVE_DEPOT_RAILS: {
        const auto& level =
            Level(Required(context.GetModel<Model::LocomotiveDepot::ILocomotiveDepotModel>()).LevelDefinition());
        index = type == Type::LOCOMOTIVE_DEPOT ? level.BuildingVisualIndex : level.RailsVisualIndex;
        return true;
    }
    case Type::FUEL_STATION:
        index = Level(Required(context.GetModel<Model::FuelStation::IFuelStationModel>()).LevelDefinition())
                    .BuildingVisualIndex;
        return true;
    case Type::FACTORY: {
        if (FactoryId.empty()) return false;
        const auto factory =
            Required(context.GetModel<Model::Factory::IFactoryModel>()).GetFactory(Model::Identifiers::FactoryId(FactoryId));
        if (!factory) return false;
        // Factories have no single current level in the model, so the row is looked up in the
        // definitions by the id kept in the factory's own record.
        const auto level = Required(Required(context.GameModel()).Definitions())
                               .Get<::Definitions::FactoryLevelDefinition>(factory->LevelDefinitionId.Id());
        index = Level(level).BuildingVisualIndex;
        return true;
    }
    case Type::WAREHOUSE:
    case Type::WAREHOUSE_RAILS: {
        const auto& level = Level(Required(context.GetModel<Model::Warehouse::IWarehouseModel>()).LevelDefinition());
        // The warehouse rails use the number of rails itself as the index: a level with RailsCount
        // 3 selects mesh index 3.
        index = type == Type::WAREHOUSE ? level.BuildingVisualIndex : level.RailsCount;
        return true;
    }
    case Type::SUPPLY_DEPOT: {
        const auto level = Required(context.GetModel<Model::SupplyDepot::ISupplyDepotModel>()).LevelDefinition();
        // The supply depot may have no level yet. That case counts as index 0 here, where the
        // other locations would throw.
        index = level != nullptr ? level->BuildingVisualIndex : 0;
        return true;
    }
    default:
        return false;
    }
}

// Leaves _currentBuildingId alone, so callers that apply a model index must store it themselves,
// as Refresh and Apply do. A null parameters pointer goes with the unanimated calls.
void BuildingMeshSwitcherIdentifier::ApplyMeshSwitches(int meshIndex, bool animate,
                                                       const World::MeshSwitchAnimParameters* parameters) {
    for (const auto& building : DefaultBuildings) {
        if (building) building->SetActive(false);
    }
    for (const auto& switcher : MeshSwitchers) {
        if (switcher) switcher->SelectMesh(meshIndex, animate, parameters);
    }
}

void BuildingMeshSwitcherIdentifier::Apply(int index) {
    // Different levels can share a look: an upgrade from a level with index 2 to another with
    // index 2 plays no animation.
    if (index == _currentBuildingId) return;
    _currentBuildingId = index;
    // Held in a local because the switchers receive a pointer to it, which is valid only until
    // this method returns.
    const World::MeshSwitchAnimParameters parameters =
        Required(Required(Context()).GetManager<Managers::VisualUpgradeManager>()).BuildingDefaultAnimation();
    ApplyMeshSwitches(index, true, &parameters);
}

// Common path of the upgrade events. Locations without separate rails pass the same type twice,
// which makes the filter a single comparison.
void BuildingMeshSwitcherIdentifier::OnUpgraded(Type building, Type rails) {
    if (LocationType != building && LocationType != rails) return;
    int index = _currentBuildingId;
    if (TryGetIndex(LocationType, index)) Apply(index);
}

void BuildingMeshSwitcherIdentifier::OnFactoryChanged(const Model::Identifiers::FactoryId& factoryId) {
    // Factory events arrive for all factories, so each slot reacts only to its own id. A slot
    // without an id ignores them all.
    if (FactoryId.empty() || !factoryId.HasValue() || factoryId.Id() != FactoryId) return;
    int index = _currentBuildingId;
    if (TryGetIndex(Type::FACTORY, index)) Apply(index);
}

void BuildingMeshSwitcherIdentifier::OnPassengerStationUpgraded(
    const Model::PassengerStation::PassengerStationEvents::PassengerStationUpgradedEvent&) {
    OnUpgraded(Type::PASSENGER_STATION, Type::PASSENGER_RAILS);
}
void BuildingMeshSwitcherIdentifier::OnCargoCraneUpgraded(
    const Model::CargoCrane::CargoCraneModelEvent::CargoCraneUpgradedEvent&) {
    OnUpgraded(Type::CARGO_CRANE, Type::CARGO_RAILS);
}
void BuildingMeshSwitcherIdentifier::OnWagonDepotUpgraded(
    const Model::WagonDepot::WagonDepotEvents::WagonDepotUpgradedEvent&) {
    OnUpgraded(Type::WAGON_DEPOT, Type::WAGON_DEPOT_RAILS);
}
void BuildingMeshSwitcherIdentifier::OnLocomotiveDepotUpgraded(
    const Model::LocomotiveDepot::LocomotiveDepotEvents::LocomotiveDepotUpgradedEvent&) {
    OnUpgraded(Type::LOCOMOTIVE_DEPOT, Type::LOCOMOTIVE_DEPOT_RAILS);
}
void BuildingMeshSwitcherIdentifier::OnFuelStationUpgraded(
    const Model::FuelStation::FuelStationEvents::FuelStationUpgradedEvent&) {
    OnUpgraded(Type::FUEL_STATION, Type::FUEL_STATION);
}
void BuildingMeshSwitcherIdentifier::OnFactoryBuild(const Model::Factory::FactoryModelEvents::FactoryBuildEvent& evt) {
    OnFactoryChanged(evt.FactoryId);
}
void BuildingMeshSwitcherIdentifier::OnFactoryUpgraded(
    const Model::Factory::FactoryModelEvents::FactoryUpgradedEvent& evt) {
    OnFactoryChanged(evt.FactoryId);
}
void BuildingMeshSwitcherIdentifier::OnWarehouseUpgraded(const Model::Warehouse::WarehouseEvents::WarehouseUpgradedEvent&) {
    OnUpgraded(Type::WAREHOUSE, Type::WAREHOUSE_RAILS);
}
void BuildingMeshSwitcherIdentifier::OnSupplyDepotChanged(
    const Model::SupplyDepot::SupplyDepotEvents::SupplyDepotChangedEvent&) {
    OnUpgraded(Type::SUPPLY_DEPOT, Type::SUPPLY_DEPOT);
}

// Drops the handlers bound to this object, so that no later event is delivered to a destroyed
// component.
void BuildingMeshSwitcherIdentifier::OnDestroy() { _subscriptions.Clear(); }

} // namespace Game::Presentation::Trainyard
