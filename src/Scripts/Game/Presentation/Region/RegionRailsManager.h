#pragma once
// Decides which decorative trains run in a region scene and when. Once the region's locations and
// routes are ready it queues up to three trains: one for each location with train routes (the
// player's trains on trips there, taking turns) and fillers at random built locations for the
// remaining places. Every second it spawns the queued trains and removes those that reached their
// end rail point, replacing a location train by the next train of its location and a filler by a
// new filler. Only a removal makes a new train, so a place whose spawn fails stays empty.
//
// Point searches avoid occupied rail points and the tracks of locations not built yet.
//
// Its services come from the presentation context unless whoever creates it binds others first
// (Bind, before the object becomes active).
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Ref.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/Train/RailroadVehicleAssetData.h"
#include "Scripts/Game/Model/TrainRoute/TrainRouteSessionData.h"
#include "Scripts/Game/Model/Trainyard/Rails/RailPoint.h"
#include "Scripts/Game/Model/Trainyard/Rails/RailPointTypeEnum.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/Region/RegionEvents.h"
#include "Scripts/Game/Presentation/Region/RegionLocationsManager.h"
#include "Scripts/Game/Presentation/Region/RegionPathfindingManager.h"

namespace Engine {
class Camera;
}

namespace Game::Presentation {
struct PresentationServices;
}
namespace Game::Presentation::Managers {
class TrainBuilderManager;
class TrainyardManager;
}

namespace Game::Presentation::Region {

class RegionTrain;
class RegionTrainGenerator;

class RegionRailsManager final
    : public Engine::Cloneable<RegionRailsManager, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    using RailPoint = Model::Trainyard::RailPoint;
    using PointList = Model::Trainyard::TrainPathfindingManager::PointList;
    // A point search's answer: the rail point and the path, both none when nothing was found.
    struct SearchResult {
        RailPoint* Point = nullptr;
        std::optional<PointList> Path;
        bool Found() const { return Point != nullptr; }
    };
    static constexpr int DefaultMaxTrainCount = 3;
    // Reach of a tester's tap on a train.
    static constexpr float RaycastDistance = 1000.0F;
    static constexpr double PassPeriodSeconds = 1.0;

    RegionRailsManager();
    // A copy takes the scene's fields only.
    RegionRailsManager(const RegionRailsManager& other);
    RegionRailsManager& operator=(const RegionRailsManager&) = delete;
    ~RegionRailsManager() override;

    // The services, train builder and trainyard manager to use (also for the trains it makes)
    // instead of the context's; all must outlive the manager.
    void Bind(const PresentationServices* services, Managers::TrainBuilderManager* trainBuilder,
              Managers::TrainyardManager* trainyardManager = nullptr);

    // Set in the scene.
    Engine::Ref<Engine::SceneObject> TrainsHolder;
    Engine::Ref<RegionPathfindingManager> PathfindingManager;
    Engine::Ref<RegionLocationsManager> LocationsManager;
    std::vector<Engine::Ref<RailPoint>> StartPoints;
    std::vector<Engine::Ref<RailPoint>> UnloadPoints;
    std::vector<Engine::Ref<RailPoint>> EndPoints;

    int MaxWagonCount() const noexcept { return _maxWagonCount; }
    RegionTrainGenerator* TrainGenerator() const noexcept { return _trainGenerator.get(); }
    const std::vector<Engine::Ref<RegionTrain>>& TrainsToSpawn() const noexcept { return _trainsToSpawn; }
    const std::vector<Engine::Ref<RegionTrain>>& SpawnedTrains() const noexcept { return _spawnedTrains; }
    int NextUnavailableEndRailSpawnIndex() const noexcept { return _nextUnavailableEndRailSpawnIndex; }

    void OnLoadedData(const std::shared_ptr<RegionEvents::LoadedLocationAndTrainData>& evt);
    void SpawnAndDespawnTrains();
    void SpawnStartTrains();
    void SpawnLocationTrain(const Model::Identifiers::LocationId& locationId);
    void SpawnFillerTrains(int remainingTrains);
    // Null when the location has no view or no reachable start or end point.
    RegionTrain* CreateFillerAtLocation(const Model::Identifiers::LocationId& locationId);
    void RespawnTrain(const Model::Identifiers::LocationId& locationId,
                      const std::optional<Model::TrainRoute::TrainRouteData>& trainRouteData);
    bool TrainRouteDataIsActive(const std::optional<Model::TrainRoute::TrainRouteData>& trainRouteData) const;

    SearchResult GetStartPoint(const Engine::Vector3& position, const std::string* convoyHash, bool forceWalkable);
    SearchResult GetEndRailPoint(const Engine::Vector3& position, const std::string* convoyHash, bool forceWalkable);
    SearchResult GetConnectionPoint(const Engine::Vector3& position, const std::vector<RailPoint*>& points,
                                    const std::string* convoyHash, bool forceWalkable, bool reversed,
                                    const std::vector<Engine::Vector3>* blockedPoints);
    SearchResult CanFindPathFromPositionToPoints(const Engine::Vector3& position, const std::vector<RailPoint*>& points,
                                                 const std::string* convoyHash, bool forceWalkable, bool reversed,
                                                 const std::vector<Engine::Vector3>* blockedPoints);
    // The points from `to` to `from`; none without a path.
    std::optional<PointList> CanFindPathFromPositionToPoint(const Engine::Vector3& from, const Engine::Vector3& to,
                                                            const std::string* convoyHash, bool forceWalkable,
                                                            bool reversed,
                                                            const std::vector<Engine::Vector3>* blockedPoints);
    SearchResult GetRandomUnlockedEndPoint(const Engine::Vector3& position);
    std::vector<Engine::Vector3> GetBlockedLocationPoints() const;
    // Empty for a category other than Start, Unload and End.
    std::vector<RailPoint*> GetRailPoints(Model::Trainyard::RailPointTypeEnum category, bool isOccupied) const;
    std::vector<RailPoint*> GetUnlockedRailPoints(Model::Trainyard::RailPointTypeEnum category) const;

    // A developer train of the named vehicles (the first the locomotive or passenger train, the
    // others wagons; definition ids give their asset names, other names stand for themselves),
    // carrying "coal", over the rail points; without rail points from the first free start point to
    // an end point. Queued and returned; null without names, template or path.
    RegionTrain* SpawnDebugTrain(const std::vector<std::string>& vehicles, const std::vector<RailPoint*>& railPoints);
    std::vector<std::shared_ptr<Model::Train::RailroadVehicleAssetData>> CreateVehicleAssetData(
        const std::vector<std::string>& vehicles) const;
    // Spawns every queued train that has rail points (the developer region screen has no pass).
    void SpawnQueuedTrains() { CheckTrainsToSpawnAtStart(); }
    // Takes the train out of the lists and destroys it.
    void RemoveTrain(RegionTrain* train);

    // Stops a camera follow of its leading vehicle, frees its rails, returns its vehicles to the
    // pool and destroys its object.
    void DestroyTrain(RegionTrain* train) const;
    // A new train from the region-train template under parent, bound to this manager's services;
    // null without a template.
    RegionTrain* InstantiateTrain(Engine::SceneObject* parent) const;

    std::string TypeName() const override { return "RegionRailsManager"; }
    void RemapReferences(const Engine::ReferenceMap& map) override;

    // A tester's tap (or click) on a train runs the train's own click.
    void PickTrainUnderPointer();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    const PresentationServices& Services() const;
    Managers::TrainBuilderManager* TrainBuilder() const;
    bool IsDebugRegionScreen() const;
    void CheckTrainsToSpawnAtStart();
    void CheckTrainsToRemove();
    bool HasTrainAtLocation(const Model::Identifiers::LocationId& locationId) const;
    static std::vector<RailPoint*> Raw(const std::vector<Engine::Ref<RailPoint>>& points);
    // The rail points of the start, unload or end category; none for any other.
    const std::vector<Engine::Ref<RailPoint>>* PointsOf(Model::Trainyard::RailPointTypeEnum category) const;

    const PresentationServices* _services = nullptr;
    Managers::TrainBuilderManager* _trainBuilder = nullptr;
    Managers::TrainyardManager* _trainyardManager = nullptr;
    Quarrowe::Common::EventAggregator* _subscribedBus = nullptr;
    Quarrowe::Common::UpdateScheduler::AnnonymousDisposablePtr _pass;
    std::vector<Engine::Ref<RegionTrain>> _trainsToSpawn;
    std::vector<Engine::Ref<RegionTrain>> _spawnedTrains;
    int _nextUnavailableEndRailSpawnIndex = 0;
    int _maxTrainCount = DefaultMaxTrainCount;
    int _maxWagonCount = 0;
    std::unique_ptr<RegionTrainGenerator> _trainGenerator;
    Engine::Ref<Engine::Camera> _regionCamera;
};

} // namespace Game::Presentation::Region
