#pragma once
// Ambient trains of a region scene on fixed closed circuits: once the region's locations and trains
// are loaded, one train per valid circuit runs from its start over its unload point to its end, is
// destroyed there and replaced in the next pass (every second), for as long as the component is
// enabled. The trains carry "coal" and change nothing of the game model.
//
// Its services come from the presentation context unless whoever creates it binds others first
// (Bind, before the object becomes active).
#include <memory>
#include <string>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Scripts/Game/Model/Train/RailroadVehicleAssetData.h"
#include "Scripts/Game/Model/Trainyard/Rails/RailPoint.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/Region/RegionEvents.h"

namespace Game::Presentation {
struct PresentationServices;
}
namespace Game::Presentation::Managers {
class TrainBuilderManager;
class TrainyardManager;
} // namespace Game::Presentation::Managers
namespace Game::Presentation::Region {
class RegionPathfindingManager;
class RegionRailsManager;
class RegionTrain;
} // namespace Game::Presentation::Region

namespace Game::Presentation::ClosedCircuit {

// A range of reals, both ends included.
struct FloatRange {
    float Min = 0.0f;
    float Max = 0.0f;
};

// One circuit, set in the scene.
struct TrainClosedCircuit {
    std::string LocomotiveAssetName;
    Model::Train::RailroadVehicleTypeEnum WagonType = Model::Train::RailroadVehicleTypeEnum::CargoWagon;
    bool AreWagonsLoaded = false;
    std::vector<std::string> WagonsAssetNames;
    Engine::Ref<Model::Trainyard::RailPoint> Start;
    Engine::Ref<Model::Trainyard::RailPoint> Unload;
    Engine::Ref<Model::Trainyard::RailPoint> End;
    FloatRange StartDelay{0.0f, 5.0f};

    bool IsValid() const { return !LocomotiveAssetName.empty() && Start && Unload && End; }
};

class TrainClosedCircuitManager final
    : public Engine::Cloneable<TrainClosedCircuitManager, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    static constexpr double PassPeriodSeconds = 1.0;
    static constexpr float DistanceFromBlockedPoint = 21.0f;

    TrainClosedCircuitManager() = default;
    // A copy takes the scene's fields only.
    TrainClosedCircuitManager(const TrainClosedCircuitManager& other);
    TrainClosedCircuitManager& operator=(const TrainClosedCircuitManager&) = delete;
    ~TrainClosedCircuitManager() override;

    // The services, train builder and trainyard manager to use (also for the trains it makes)
    // instead of the context's; all must outlive the manager.
    void Bind(const PresentationServices* services, Managers::TrainBuilderManager* trainBuilder,
              Managers::TrainyardManager* trainyardManager = nullptr);

    // Set in the scene.
    Engine::Ref<Region::RegionRailsManager> RailsManager;
    Engine::Ref<Region::RegionPathfindingManager> PathfindingManager;
    Engine::Ref<Engine::SceneObject> TrainsHolder;
    FloatRange TrainsSpeed{25.0f, 35.0f};
    std::vector<TrainClosedCircuit> TrainClosedCircuits;

    void OnLocationsLoaded(const std::shared_ptr<Region::RegionEvents::LoadedLocationAndTrainData>& evt);
    void CheckRailPointsLocks();
    void SpawnTrains();
    void SpawnAndDespawnTrains();
    // Nothing when the slot holds a train, a point is locked or no circuit path is found.
    void TrySpawnTrain(std::size_t circuitIndex);

    // One per circuit: its current train, or empty.
    const std::vector<Engine::Ref<Region::RegionTrain>>& SpawnedTrains() const noexcept { return _spawnedTrains; }

    std::string TypeName() const override { return "TrainClosedCircuitManager"; }
    void RemapReferences(const Engine::ReferenceMap& map) override;

protected:
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    const PresentationServices& Services() const;
    Managers::TrainBuilderManager* TrainBuilder() const;
    void DestroyTrain(Region::RegionTrain* train) const;

    const PresentationServices* _services = nullptr;
    Managers::TrainBuilderManager* _trainBuilder = nullptr;
    Managers::TrainyardManager* _trainyardManager = nullptr;
    Quarrowe::Common::EventAggregator* _subscribedBus = nullptr;
    Quarrowe::Common::UpdateScheduler::AnnonymousDisposablePtr _pass;
    std::vector<Engine::Ref<Region::RegionTrain>> _spawnedTrains;
    std::vector<Quarrowe::Common::UpdateScheduler::AnnonymousDisposablePtr> _schedules;
};

} // namespace Game::Presentation::ClosedCircuit
