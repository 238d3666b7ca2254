#pragma once
// The trainyard test track's station: builds test trains from vehicle names (a locomotive or
// passenger train, then wagons), lets the first waiting one onto the track when the first start
// point is free (checked when the station starts and then every 0.2 s of game time), and at the end of the path loops a train
// in place (its last point LoopToStart, looping on) or removes it, queuing a fresh copy when
// looping is on. A tap on a train points the orbit camera at its leading vehicle; the orbit camera
// is switched off whenever a train leaves the track.
#include <string>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Scripts/Game/Model/Train/RailroadVehicleAssetData.h"
#include "Scripts/Game/Model/Trainyard/Rails/RailPoint.h"
#include "Scripts/Game/Model/Trainyard/Rails/TrainPathfindingManager.h"
#include "Scripts/Game/Presentation/OrbitalCamera/OrbitalCameraBehaviour.h"
#include "Scripts/Game/Presentation/PresentationContext.h"

namespace Game::Presentation {
struct PresentationServices;
}
namespace Game::Presentation::Managers {
class TrainyardManager;
}
namespace Game::Presentation::Trainyard {
class TrainyardTrain;
}

namespace Game::Presentation::Debug {

class DebugTrainTrackController;

class DebugTrainTrackStation
    : public Engine::Cloneable<DebugTrainTrackStation, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    static constexpr const char* LogTag = "DebugTrainTrackStation";
    static constexpr double SpawnCheckPeriod = 0.2;
    static constexpr float DistanceFromBlockedPoint = 21.0F;

    Engine::Ref<DebugTrainTrackController> TestTrackController;
    Engine::Ref<Engine::SceneObject> TrainsHolder;
    // The test rails' path finding; must outlive the station.
    Model::Trainyard::TrainPathfindingManager* PathfindingManager = nullptr;
    // May be absent: clicks then do nothing.
    Engine::Ref<OrbitalCamera::OrbitalCameraBehaviour> OrbitalCamera;
    Engine::Ref<Engine::SceneObject> TrainyardTrainTemplate;
    std::vector<Engine::Ref<Model::Trainyard::RailPoint>> StartPoints;
    std::vector<Engine::Ref<Model::Trainyard::RailPoint>> UnloadPoints;
    std::vector<Engine::Ref<Model::Trainyard::RailPoint>> EndPoints;
    std::vector<Engine::Ref<Model::Trainyard::RailPoint>> TrainPath;

    // The services and trainyard manager the trains use instead of the context's (both must
    // outlive the station).
    void Bind(const PresentationServices* services, Managers::TrainyardManager* trainyardManager);

    void SpawnTestTrain(const std::vector<std::string>& assetNames);
    void CheckTrainsToSpawn();
    // Once per frame, from the controller: loops or removes the trains at the end of their path.
    void CheckSpawnedTrains();
    std::vector<std::shared_ptr<Model::Train::RailroadVehicleAssetData>> CreateVehicleAssetData(
        const std::vector<std::string>& assetNames) const;
    void UnlockAllRailPoints();
    // Points the orbit camera at the clicked object and switches it on.
    void OnTrainClicked(Engine::SceneObject* clickedObject);

    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "DebugTrainTrackStation"; }

protected:
    void Start() override;
    void Update() override;

private:
    std::vector<Model::Trainyard::RailPoint*> Path() const;
    const PresentationServices* Services() const;
    void SwitchOffOrbitalCamera();

    const PresentationServices* _services = nullptr;
    Managers::TrainyardManager* _trainyardManager = nullptr;
    // Game time since the last spawn check.
    double _sinceSpawnCheck = 0.0;
    std::vector<Engine::Ref<Trainyard::TrainyardTrain>> _checkedTrains;
};

} // namespace Game::Presentation::Debug
