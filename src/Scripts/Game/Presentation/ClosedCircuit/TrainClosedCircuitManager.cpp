/*
 * Keeps one ambient train running on each usable circuit. Start subscribes to the loading event,
 * and its handler makes one slot per circuit, settles the rail point locks, spawns the first
 * trains and schedules a repeating pass. The pass empties the slots of trains that have reached
 * their end and then tries to fill the empty ones through TrySpawnTrain. Slot i of _spawnedTrains
 * belongs to circuit i, so the two lists must keep the same order. OnDisable stops the pass and
 * removes the trains, while OnDestroy cancels the delayed starts.
 */
#include "Scripts/Game/Presentation/ClosedCircuit/TrainClosedCircuitManager.h"

#include "Engine/Object.h"
#include "Engine/Random.h"
#include "Quarrowe.Common.Application/Events/EventAggregator.h"
#include "Quarrowe.Common.Application/Events/EventHandler.h"
#include "Scripts/Game/Model/Train/AIConvoyData.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"
#include "Scripts/Game/Presentation/Region/RegionLocationsManager.h"
#include "Scripts/Game/Presentation/Region/RegionNavigationManager.h"
#include "Scripts/Game/Presentation/Region/RegionPathfindingManager.h"
#include "Scripts/Game/Presentation/Region/RegionRailsManager.h"
#include "Scripts/Game/Presentation/Region/RegionTrain.h"

namespace Game::Presentation::ClosedCircuit {

using Model::Train::AIConvoyData;
using Model::Train::RailroadVehicleAssetData;
using Model::Train::RailroadVehicleTypeEnum;
using Model::Trainyard::RailPoint;
using Region::RegionTrain;

// The subscription, pass, slots and schedules stay behind, so a copy never destroys the original's
// trains. Bound services are not taken over either: a copy uses its context until Bind is called
// on it.
TrainClosedCircuitManager::TrainClosedCircuitManager(const TrainClosedCircuitManager& other)
    : Cloneable(other), RailsManager(other.RailsManager), PathfindingManager(other.PathfindingManager),
      TrainsHolder(other.TrainsHolder), TrainsSpeed(other.TrainsSpeed), TrainClosedCircuits(other.TrainClosedCircuits) {}

TrainClosedCircuitManager::~TrainClosedCircuitManager() = default;

void TrainClosedCircuitManager::Bind(const PresentationServices* services, Managers::TrainBuilderManager* trainBuilder,
                                     Managers::TrainyardManager* trainyardManager) {
    _services = services;
    _trainBuilder = trainBuilder;
    _trainyardManager = trainyardManager;
}

// Bound services win over the context's. With neither there is nothing to work with, so this
// throws instead of returning null, and callers can use the reference unchecked.
const PresentationServices& TrainClosedCircuitManager::Services() const {
    if (_services != nullptr) return *_services;
    PresentationContext* context = Context();
    if (context == nullptr) throw System::NullReferenceException();
    return context->Services();
}

// The points sit inside the circuit structs, so each circuit is walked by reference and its points
// are mapped in place. The spawned trains need no mapping because a copy starts without them.
void TrainClosedCircuitManager::RemapReferences(const Engine::ReferenceMap& map) {
    map(RailsManager);
    map(PathfindingManager);
    map(TrainsHolder);
    for (auto& circuit : TrainClosedCircuits) {
        map(circuit.Start);
        map(circuit.Unload);
        map(circuit.End);
    }
}

void TrainClosedCircuitManager::Start() {
    // The bus is remembered so that OnDisable unregisters from the very bus used here, without
    // asking the services again.
    _subscribedBus = Services().EventAggregator;
    if (_subscribedBus != nullptr) {
        _subscribedBus->Register<Region::RegionEvents::LoadedLocationAndTrainData>(
            Quarrowe::Common::MakeHandler<&TrainClosedCircuitManager::OnLocationsLoaded>(this), 0);
    }
}

void TrainClosedCircuitManager::OnLocationsLoaded(
    const std::shared_ptr<Region::RegionEvents::LoadedLocationAndTrainData>&) {
    // Slots come first because TrySpawnTrain refuses an index without a slot, and locks come
    // before spawning because it also refuses locked points.
    for (std::size_t i = 0; i < TrainClosedCircuits.size(); ++i) _spawnedTrains.emplace_back();
    CheckRailPointsLocks();
    SpawnTrains();
    auto& scheduler = Require(Services().Scheduler);
    // If the event arrives again, the earlier pass is stopped first; otherwise two passes would
    // run side by side.
    if (_pass) _pass->Dispose();
    _pass = scheduler.Schedule(
        Quarrowe::Common::UpdateScheduler::ScheduledUpdate::Bind<&TrainClosedCircuitManager::SpawnAndDespawnTrains>(
            this),
        PassPeriodSeconds, PassPeriodSeconds);
}

// Only ever clears locks: a point stays locked if it belongs to a build location and was locked
// already. A point outside such locations is unlocked, and without a locations manager this holds
// for all circuit points.
void TrainClosedCircuitManager::CheckRailPointsLocks() {
    const Region::RegionLocationsManager* locations =
        RailsManager && RailsManager->LocationsManager ? RailsManager->LocationsManager.Get() : nullptr;
    for (const auto& circuit : TrainClosedCircuits) {
        for (RailPoint* point : {circuit.Start.Get(), circuit.Unload.Get(), circuit.End.Get()}) {
            if (point == nullptr) continue;
            const bool ofLocation = locations != nullptr && locations->IsRailPointABuildLocation(point);
            point->SetLockedByBuildingLevel(ofLocation && point->LockedByBuildingLevel());
        }
    }
}

void TrainClosedCircuitManager::SpawnTrains() {
    for (std::size_t i = 0; i < TrainClosedCircuits.size(); ++i) {
        if (TrainClosedCircuits[i].IsValid()) TrySpawnTrain(i);
    }
}

// Slots are freed before they are filled, so a finished train is replaced in the same pass.
// Circuits that failed earlier, for instance because of a locked point, are tried again here too.
void TrainClosedCircuitManager::SpawnAndDespawnTrains() {
    for (auto& slot : _spawnedTrains) {
        if (!slot) continue;
        Region::RegionNavigationManager* navigation = slot->NavigationManager();
        if (navigation != nullptr && navigation->TrainIsAtTheEnd()) {
            DestroyTrain(slot.Get());
            slot = Engine::Ref<RegionTrain>();
        }
    }
    for (std::size_t i = 0; i < _spawnedTrains.size() && i < TrainClosedCircuits.size(); ++i) {
        if (!_spawnedTrains[i] && TrainClosedCircuits[i].IsValid()) TrySpawnTrain(i);
    }
}

// Builds the whole train before its slot is filled, so an early return leaves the slot empty and
// the next pass can retry.
void TrainClosedCircuitManager::TrySpawnTrain(std::size_t circuitIndex) {
    if (circuitIndex >= TrainClosedCircuits.size() || circuitIndex >= _spawnedTrains.size()) return;
    if (_spawnedTrains[circuitIndex] || !RailsManager) return;
    const TrainClosedCircuit& circuit = TrainClosedCircuits[circuitIndex];
    RailPoint* start = circuit.Start.Get();
    RailPoint* unload = circuit.Unload.Get();
    RailPoint* end = circuit.End.Get();
    if (start == nullptr || unload == nullptr || end == nullptr) return;
    if (start->LockedByBuildingLevel() || unload->LockedByBuildingLevel() || end->LockedByBuildingLevel()) return;
    Region::RegionRailsManager& rails = *RailsManager;
    const std::vector<Engine::Vector3> blocked = rails.GetBlockedLocationPoints();
    // Both searches go out from the unload point, one to the start and one to the end, and avoid
    // the same blocked points. Both must succeed, since half a circuit is of no use.
    const auto pathA = rails.GetConnectionPoint(unload->Position, {start}, nullptr, false, true, &blocked);
    if (!pathA.Found()) return;
    const auto pathB = rails.GetConnectionPoint(unload->Position, {end}, nullptr, false, false, &blocked);
    if (!pathB.Found()) return;
    // The first path is copied, so appending does not change the search result. The second is
    // added backwards without its last point: a, b, c and d, e, f become a, b, c, e, d. An empty
    // second path skips nothing, as stepping past its end would be invalid.
    auto path = std::make_shared<Model::Train::NavigationPath::PointList>(*pathA.Path);
    const auto& endPath = *pathB.Path;
    for (auto it = endPath.rbegin() + (endPath.empty() ? 0 : 1); it != endPath.rend(); ++it) path->push_back(*it);

    std::vector<std::shared_ptr<RailroadVehicleAssetData>> vehicles = {std::make_shared<RailroadVehicleAssetData>(
        circuit.LocomotiveAssetName, RailroadVehicleTypeEnum::Locomotive, circuit.LocomotiveAssetName)};
    for (const std::string& wagon : circuit.WagonsAssetNames) {
        vehicles.push_back(std::make_shared<RailroadVehicleAssetData>(wagon, circuit.WagonType, wagon));
    }
    // One load per vehicle, the locomotive included: three wagons give four entries. The size must
    // be read here, before the vehicles are moved into the convoy.
    auto cargo = std::make_shared<std::vector<float>>(vehicles.size(), circuit.AreWagonsLoaded ? 1.0f : 0.0f);
    auto convoy = std::make_shared<AIConvoyData>(std::move(vehicles), std::move(cargo), Model::Identifiers::MaterialId("coal"),
                                                 0.0f, DistanceFromBlockedPoint);
    convoy->SetConvoyMovementStats(Engine::Random::Range(TrainsSpeed.Min, TrainsSpeed.Max), 5.0f, 5.0f);

    RegionTrain* train = rails.InstantiateTrain(TrainsHolder.Get());
    if (train == nullptr) return;
    // Only explicitly bound objects are handed on; otherwise the train is left unbound.
    if (_services != nullptr || _trainyardManager != nullptr) train->Bind(_services, _trainyardManager);
    Region::RegionPathfindingManager* pathfinder =
        PathfindingManager ? PathfindingManager.Get() : rails.PathfindingManager.Get();
    train->CreateTrain(&rails, pathfinder, std::move(convoy));
    train->AddPathToTrain({start, unload, end}, path);
    // The slot is taken before the delayed start, so a pass that runs during the delay does not
    // make a second train for this circuit.
    _spawnedTrains[circuitIndex] = Engine::Ref<RegionTrain>(train);

    // A start that comes due after its train is gone does nothing.
    Engine::Ref<RegionTrain> handle(train);
    auto& scheduler = Require(Services().Scheduler);
    _schedules.push_back(scheduler.ScheduleOnce(
        Quarrowe::Common::UpdateScheduler::ScheduledUpdate::FromCallable(this,
                                                                         [handle] {
                                                                             if (RegionTrain* due = handle.Get()) {
                                                                                 due->SpawnTrain();
                                                                             }
                                                                         }),
        static_cast<double>(Engine::Random::Range(circuit.StartDelay.Min, circuit.StartDelay.Max))));
}

// Leaves the slot alone; callers must empty it themselves.
void TrainClosedCircuitManager::DestroyTrain(RegionTrain* train) const {
    if (train == nullptr) return;
    if (RailsManager) {
        RailsManager->DestroyTrain(train);
    } else {
        Engine::Object::Destroy(train->SceneObject());
    }
}

void TrainClosedCircuitManager::OnDisable() {
    // The pass goes first, so it cannot refill slots while the trains are being removed.
    if (_pass) {
        _pass->Dispose();
        _pass.reset();
    }
    if (_subscribedBus != nullptr) {
        _subscribedBus->Unregister<Region::RegionEvents::LoadedLocationAndTrainData>(
            Quarrowe::Common::MakeHandler<&TrainClosedCircuitManager::OnLocationsLoaded>(this));
        _subscribedBus = nullptr;
    }
    for (const auto& slot : _spawnedTrains) {
        if (slot) DestroyTrain(slot.Get());
    }
    // Without slots, TrySpawnTrain returns at once for any index.
    _spawnedTrains.clear();
}

// Cancels starts still waiting, whose callbacks are tied to this object.
void TrainClosedCircuitManager::OnDestroy() {
    for (auto& schedule : _schedules) {
        if (schedule) schedule->Dispose();
    }
    _schedules.clear();
}

} // namespace Game::Presentation::ClosedCircuit
