#pragma once
// On every trainyard building and every set of rails that grows with a building's level: reads the
// visual index of the location's current level from the game model and drives the building's mesh
// switchers with it, without animation when the scene starts and with the visual upgrade
// manager's building animation when the model reports an upgrade. A factory slot shows its default
// buildings until its factory exists. The building views also select meshes directly, which leaves
// the index last applied from the model untouched.
#include <string>
#include <vector>

#include "Engine/Ref.h"
#include "Engine/SceneObject.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Quarrowe.Common.Application/Events/EventSubscriptions.h"
#include "Scripts/Game/Model/CargoCrane/CargoCraneModelEvent.h"
#include "Scripts/Game/Model/Factory/FactoryModelEvents.h"
#include "Scripts/Game/Model/FuelStation/FuelStationEvents.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/LocomotiveDepot/LocomotiveDepotEvents.h"
#include "Scripts/Game/Model/PassengerStation/PassengerStationEvents.h"
#include "Scripts/Game/Model/SupplyDepot/SupplyDepotEvents.h"
#include "Scripts/Game/Model/WagonDepot/WagonDepotEvents.h"
#include "Scripts/Game/Model/Warehouse/WarehouseEvents.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/World/MeshSwitchers/MeshSwitchAnimParameters.h"
#include "Scripts/Game/Presentation/World/MeshSwitchers/MeshSwitcherBehaviour.h"

namespace Game::Presentation::Trainyard {

enum class TrainyardLocationsEnum : int {
    NONE = 0,
    PASSENGER_STATION = 1,
    PASSENGER_RAILS = 2,
    CARGO_CRANE = 3,
    CARGO_RAILS = 4,
    WAGON_DEPOT = 5,
    WAGON_DEPOT_RAILS = 6,
    LOCOMOTIVE_DEPOT = 7,
    LOCOMOTIVE_DEPOT_RAILS = 8,
    FUEL_STATION = 9,
    FACTORY = 10,
    WAREHOUSE = 11,
    WAREHOUSE_RAILS = 12,
    SUPPLY_DEPOT = 13,
};

class BuildingMeshSwitcherIdentifier final
    : public Engine::Cloneable<BuildingMeshSwitcherIdentifier,
                               Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    TrainyardLocationsEnum LocationType = TrainyardLocationsEnum::NONE;
    // The factory of a factory slot; empty otherwise.
    std::string FactoryId;
    // Driven together, in list order.
    std::vector<Engine::Ref<World::MeshSwitcherBehaviour>> MeshSwitchers;
    // Shown while no level visual applies.
    std::vector<Engine::Ref<Engine::SceneObject>> DefaultBuildings;

    // Hides every variant, shows the default buildings, follows the location's events and applies
    // the level's index (a factory only once the factory model has it).
    void Init();
    void Init(const Game::Model::Identifiers::FactoryId& factoryId);
    void SelectMesh(int meshIndex) { ApplyMeshSwitches(meshIndex, false, nullptr); }
    // Hides the default buildings and selects the index on every switcher.
    void ApplyMeshSwitches(int meshIndex, bool animate, const World::MeshSwitchAnimParameters* parameters);
    // The index last applied from the model.
    int CurrentBuildingId() const noexcept { return _currentBuildingId; }

    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(MeshSwitchers);
        map(DefaultBuildings);
    }

protected:
    void Start() override { Init(); }
    void OnDestroy() override;

private:
    // The index the model gives the location type; false for a factory the model does not have
    // (or without FactoryId) and for NONE and unknown types, which keep the current index.
    bool TryGetIndex(TrainyardLocationsEnum type, int& index) const;
    void Refresh();
    void OnUpgraded(TrainyardLocationsEnum building, TrainyardLocationsEnum rails);
    void OnFactoryChanged(const Game::Model::Identifiers::FactoryId& factoryId);
    void Apply(int index);

    void OnPassengerStationUpgraded(const Game::Model::PassengerStation::PassengerStationEvents::PassengerStationUpgradedEvent&);
    void OnCargoCraneUpgraded(const Game::Model::CargoCrane::CargoCraneModelEvent::CargoCraneUpgradedEvent&);
    void OnWagonDepotUpgraded(const Game::Model::WagonDepot::WagonDepotEvents::WagonDepotUpgradedEvent&);
    void OnLocomotiveDepotUpgraded(const Game::Model::LocomotiveDepot::LocomotiveDepotEvents::LocomotiveDepotUpgradedEvent&);
    void OnFuelStationUpgraded(const Game::Model::FuelStation::FuelStationEvents::FuelStationUpgradedEvent&);
    void OnFactoryBuild(const Game::Model::Factory::FactoryModelEvents::FactoryBuildEvent& evt);
    void OnFactoryUpgraded(const Game::Model::Factory::FactoryModelEvents::FactoryUpgradedEvent& evt);
    void OnWarehouseUpgraded(const Game::Model::Warehouse::WarehouseEvents::WarehouseUpgradedEvent&);
    void OnSupplyDepotChanged(const Game::Model::SupplyDepot::SupplyDepotEvents::SupplyDepotChangedEvent&);

    int _currentBuildingId = 0;
    Quarrowe::Common::EventSubscriptions _subscriptions;
};

} // namespace Game::Presentation::Trainyard
