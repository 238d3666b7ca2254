#pragma once
// Links the game model to the trainyard scene: ticks the station once per frame (and through it
// every train), keeps the routes and mega jobs whose train has not arrived yet and announces each
// in the first tick at or after its arrival on the server clock, builds the convoy data of cargo
// and passenger trains, of a single vehicle and of wagons split off a train, and gives trains
// their vehicles through the vehicle pool.
//
// Awaited routes are kept as copies and matched by their train reference (a train has one route);
// mega jobs are the model's own records, matched by identity.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Ref.h"
#include "Quarrowe.Common.Application/Events/EventSubscriptions.h"
#include "Quarrowe.Common.Utils/TypeName.h"
#include "Scripts/Game/Model/MegaJob/LocomotiveMegaJobEvents.h"
#include "Scripts/Game/Model/Train/AIConvoyData.h"
#include "Scripts/Game/Model/TrainRoute/TrainRouteEvents.h"
#include "Scripts/Game/Presentation/Managers/ManagerBase.h"
#include "Scripts/Game/Presentation/Managers/ManagerInterfaces.h"
#include "Scripts/Game/Presentation/Managers/TrainyardManagerBehaviour.h"
#include "Scripts/Game/Presentation/TrainAI/Station/ITrainyardStation.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardCargoTrainEvents.h"

namespace Engine {
class AudioSource;
}
namespace Game::Presentation {
struct PresentationServices;
}
namespace Game::Presentation::Train {
class ConvoyPool;
class TrainBehaviour;
} // namespace Game::Presentation::Train
namespace Game::Presentation::TrainAI {
class TrainyardStation;
}
namespace Game::Presentation::Trainyard {
class TrainyardTrain;
}

namespace Game::Presentation::Managers {

class TrainBuilderManager;

class TrainyardManager final : public ManagerBase<TrainyardManagerBehaviour>, public ITrainyardManager {
public:
    QUARROWE_TYPE_NAME(TrainyardManager, "Game.Presentation.Managers.TrainyardManager");
    static constexpr const char* LogTag = "AIVehicleManager";
    static constexpr float BlockedPointDistance = 21.0f;

    using ConvoyPtr = std::shared_ptr<Model::Train::AIConvoyData>;
    using MegaJobRecord = Model::MegaJob::LocomotiveMegaJobEvents::MegaJobRecord;
    using VehicleList = std::vector<std::shared_ptr<Model::Train::RailroadVehicleAssetData>>;
    // One wagon of a convoy being made: its id, its asset name and its cargo fill (0..1).
    struct WagonPart {
        std::string Id;
        std::string AssetName;
        float Fill = 1.0f;
    };

    // In the manager list: the context's services; the vehicle pool and the train builder are the
    // context's managers, looked up when first needed.
    TrainyardManager();
    // The services, pool and builder must outlive the manager; a null pool or builder is looked
    // up in the context.
    explicit TrainyardManager(const PresentationServices& services, Train::ConvoyPool* convoyPool = nullptr,
                              TrainBuilderManager* trainBuilder = nullptr);
    ~TrainyardManager() override;

    void Init() override;
    void Register(ManagerBehaviourBase<>* behaviour) override;
    void Dispose() override;

    void OnFrameUpdate(float deltaTime, bool outOfFocus);
    // Whether a catch-up step would change nothing now: no arrival is due and the station (when
    // there is one) is at rest.
    bool IsAtRestOutOfFocus() const;
    void OnTrainyardInitialized(const Trainyard::TrainyardCargoTrainEvents::TrainyardInitializedEvent& evt);
    void OnTrainRouteChanged(const Model::TrainRoute::TrainRouteEvents::TrainRouteChangedEvent& evt);
    void OnMegaJobRouteChanged(const Model::MegaJob::LocomotiveMegaJobEvents::MegaJobLocomotiveRouteChangedEvent& evt);

    // ITrainyardManager: the station while it lives.
    TrainAI::ITrainyardStation* Station() const override;
    TrainAI::TrainyardStation* GetTrainyardStation() const;
    void SetTrainyardStation(TrainAI::TrainyardStation* station);
    TrainAI::ITrainyardTrain* GetCargoTrainByLocomotiveReferenceId(
        const Model::Identifiers::LocomotiveReferenceId& locomotiveReference) const;
    TrainAI::ITrainyardTrain* GetPassengerTrainByLocomotiveReferenceId(
        const Model::Identifiers::PassengerTrainReferenceId& passengerTrainReference) const;

    // None for a train with nothing to build a convoy from.
    ConvoyPtr CreateConvoyDataForTrain(const Trainyard::TrainyardTrain& train);
    ConvoyPtr CreateCargoConvoyData(const Model::Identifiers::LocomotiveId& locomotiveId,
                                    const Model::Identifiers::MaterialId& materialId, bool smokesEnabled = true);
    ConvoyPtr CreatePassengerConvoyData(const Model::Identifiers::PassengerTrainReferenceId& passengerTrainReference);
    // The fuel station level's locomotive and as many of its full fuel wagons as the station
    // counts; none without a fuel station or its level row.
    ConvoyPtr CreateFuelConvoyData();
    ConvoyPtr CreateConvoyData(const std::string& locomotiveId, const std::string& locomotiveAssetName,
                               const Model::Identifiers::MaterialId& materialId, float accelTime, float brakeTime,
                               const std::optional<std::vector<WagonPart>>& wagons = std::nullopt);
    // A new train of the cargo wagons taken off the convoy; null without a station.
    Trainyard::TrainyardTrain* GetSeparatedWagonsFromLocomotive(
        Model::Train::AIConvoyData& trainConvoyData, std::optional<Model::Train::VehicleState> onSpawnedState);
    // A new train of the one vehicle; null without a station.
    Trainyard::TrainyardTrain* CreateSingleVehicle(
        const std::shared_ptr<Model::Train::RailroadVehicleAssetData>& vehicle, float distanceFromBlockedPoint);
    void CreateTrainWithVehicles(Engine::SceneObject* trainObject,
                                 std::optional<Model::Train::VehicleState> stateOnCreation,
                                 std::function<void()> onVehiclesLoaded);
    void LoadAndAddVehicles(Train::TrainBehaviour* trainBehaviour, const VehicleList& vehicles,
                            std::optional<Model::Train::VehicleState> spawnState,
                            std::function<void()> onVehiclesLoaded);
    void LoadAndAddVehicles(Train::TrainBehaviour* trainBehaviour, const VehicleList& vehicles, int insertIndex,
                            std::optional<Model::Train::VehicleState> spawnState,
                            std::function<void()> onVehiclesLoaded);

    static void InitAudioSources(Model::Train::AIConvoyData& convoy);
    static void InitAudioSource(Engine::AudioSource& target, float defaultVolume, bool playOnAwake);
    static void LogDebug(const std::string& message);

    // The awaited routes and mega jobs, in list order.
    const std::vector<Model::TrainRoute::TrainRouteData>& TrainRoutesToArrive() const noexcept {
        return _trainRoutesToArrive;
    }
    const std::vector<MegaJobRecord>& MegaJobsToArrive() const noexcept { return _megaJobsToArrive; }
    bool IsTrainyardStationInitialized() const noexcept { return _trainyardStationInitialized; }

private:
    const PresentationServices& Services() const;
    Train::ConvoyPool& ConvoyPool() const;
    TrainBuilderManager& TrainBuilder() const;
    System::DateTime ServerNow() const;
    void CheckIfJobTrainArrivedAtStation();
    void CheckIfMegaJobTrainArrivedAtStation();
    void UpdateTrainRoutes(const Model::TrainRoute::TrainRouteData& route, bool wasSpedUp);
    void UpdateMegaJobRoutes(const MegaJobRecord& megaJob);
    void SetMovementStats(Model::Train::AIConvoyData& convoy, float accelTime, float brakeTime);

    const PresentationServices* _services;
    Train::ConvoyPool* _convoyPool;
    TrainBuilderManager* _trainBuilder;
    Engine::Ref<TrainAI::TrainyardStation> _trainyardStation;
    std::vector<MegaJobRecord> _megaJobsToArrive;
    std::vector<Model::TrainRoute::TrainRouteData> _trainRoutesToArrive;
    bool _trainyardStationInitialized = false;
    Quarrowe::Common::EventAggregator* _registeredBus = nullptr;
    Engine::Ref<TrainyardManagerBehaviour> _tickedBehaviour;
    Quarrowe::Common::EventSubscriptions _subscriptions;
};

} // namespace Game::Presentation::Managers
