#pragma once
// The one owner of the trainyard's rail bookkeeping: it unlocks rail points as the buildings grow
// (crane rails, start and end points by the crane level, passenger rails by the station level,
// main rails by the crane level, the fuel rail by the fuel station level), ties crane and platform
// unload points to their building's rails, and chooses, by path search, the start, unload and end
// points of the trains. It never adds or removes points and never locks one again.
//
// It hears the crane's and the passenger station's upgrade events on the game's bus from its
// construction until Dispose (also run by the destructor, so that the bus never calls a manager
// that is gone).
#include <vector>

#include "Quarrowe.Common.Application/Events/EventAggregator.h"
#include "Quarrowe.Common.Application/Events/EventSubscriptions.h"
#include "Scripts/Game/Model/CargoCrane/CargoCraneModelEvent.h"
#include "Scripts/Game/Model/CargoCrane/ICargoCraneModel.h"
#include "Scripts/Game/Model/FuelStation/IFuelStationModel.h"
#include "Scripts/Game/Model/PassengerStation/IPassengerStationModel.h"
#include "Scripts/Game/Model/PassengerStation/PassengerStationEvents.h"
#include "Scripts/Game/Model/Trainyard/Rails/RailPoint.h"
#include "Scripts/Game/Model/Trainyard/Rails/TrainPathfindingManager.h"
#include "Scripts/Game/Presentation/TrainAI/Management/RailUnlockMaps.h"

namespace Game::Presentation::TrainAI {

class TrainyardRailsManager {
public:
    using RailPoint = Model::Trainyard::RailPoint;
    using RailPointTypeEnum = Model::Trainyard::RailPointTypeEnum;
    using RailPointCategoryEnum = Model::Trainyard::RailPointCategoryEnum;
    using Points = std::vector<RailPoint*>;

    // The lists are the station's own, held by reference; the models, maps and bus must outlive it.
    TrainyardRailsManager(Points& startPoints, Points& unloadPoints, Points& endPoints,
                          Model::Trainyard::TrainPathfindingManager& pathfindingManager,
                          Model::CargoCrane::ICargoCraneModel& cargoCraneModel,
                          Model::PassengerStation::IPassengerStationModel& passengerStationModel,
                          Model::FuelStation::IFuelStationModel& fuelStationModel, const RailUnlockMaps& unlockMaps,
                          Quarrowe::Common::EventAggregator& eventAggregator);
    TrainyardRailsManager(const TrainyardRailsManager&) = delete;
    TrainyardRailsManager& operator=(const TrainyardRailsManager&) = delete;
    ~TrainyardRailsManager();

    // Unregisters both upgrade handlers; a second call does nothing.
    void Dispose();
    // For a manager whose services went with their context: it is done and touches nothing.
    void Abandon() noexcept { _eventAggregator = nullptr; }
    void InitializeRails();
    void OnCargoCraneUpgraded(Model::CargoCrane::CargoCraneModelEvent::CargoCraneUpgradedEvent evt);
    void OnPassengerStationUpgraded(Model::PassengerStation::PassengerStationEvents::PassengerStationUpgradedEvent evt);

    const Points& UnloadPoints() const { return _unloadPoints; }
    // Null (absent) for a type other than Start, Unload and End, as for every list query below.
    const Points* PointsOfType(RailPointTypeEnum type) const;
    std::optional<Points> GetAllPointsOfTypeAndCategory(RailPointTypeEnum type, RailPointCategoryEnum category) const;
    std::optional<Points> GetRailPoints(RailPointTypeEnum type, bool isOccupied) const;
    std::optional<Points> GetUnoccupiedPointsOfTypeAndCategory(RailPointTypeEnum type,
                                                               RailPointCategoryEnum category) const;
    std::optional<Points> GetUnlockedRailPoints(RailPointTypeEnum type) const;
    std::optional<Points> GetUnlockedPointsOfTypeAndCategory(RailPointTypeEnum type,
                                                             RailPointCategoryEnum category) const;

    RailPoint* GetRailOfTypeWithId(RailPointCategoryEnum category, const Model::Identifiers::RailId& railId,
                                   RailPointTypeEnum type) const;
    RailPoint* GetUnloadPointByCraneRailId(const Model::Identifiers::RailId& railId,
                                           RailPointCategoryEnum category) const;
    RailPoint* GetFuelUnloadPoint();

    RailPoint* GetConnectionPoint(const Engine::Vector3& position, const Points& points, const std::string* convoyHash,
                                  bool forceWalkable);
    RailPoint* CanFindPathFromPositionToPoints(const Engine::Vector3& position, const Points& points,
                                               const std::string* convoyHash, bool forceWalkable);
    // [start, unload], or empty.
    Points GetStartToUnloadRailPoints(RailPointCategoryEnum category);
    Points FindAvailableStartToUnloadPoints(const Points& startPoints, RailPointCategoryEnum category);
    RailPoint* FindStartPointToUnloadPoint(RailPoint* unloadPoint);
    RailPoint* GetEndRailPoint(const Engine::Vector3& position, const std::string* convoyHash, bool forceWalkable);
    // Round-robin over the unlocked end points, in spite of its name.
    RailPoint* GetRandomUnlockedEndPoint(const Engine::Vector3& position);
    Points GetRandomStartToUnloadRailPoints(Points& startPoints, RailPointCategoryEnum category);
    RailPoint* GetNextAvailableUnlockedUnloadPoint(const Engine::Vector3& startPosition,
                                                   RailPointCategoryEnum category);
    RailPoint* GetRandomOccupiedUnloadPoint(const Engine::Vector3& startPosition, RailPointCategoryEnum category);
    Points GetStartPointToRailPoint(RailPoint* railPoint);
    Model::Trainyard::TrainPathfindingManager::PointList GetPath(const Engine::Vector3& from, const Engine::Vector3& to,
                                                                 const std::string* convoyHash, bool forceWalkable);

    void UnlockCategoryRailPointsTo(RailPointCategoryEnum category, int maxRails);
    void UnlockStartPoints(int craneLevel);
    void UnlockEndPoints(int craneLevel);
    int NextUnavailableEndRailSpawnIndex() const { return _nextUnavailableEndRailSpawnIndex; }

private:
    void InitializeCranes();
    void InitializePassengerRails();
    void InitializeMainRails();
    void UnlockPointsByLevel(const Points& points, const std::map<int, std::string>& map, int craneLevel);
    Points UnloadPointsOf(RailPointCategoryEnum category) const;

    Points& _startPoints;
    Points& _unloadPoints;
    Points& _endPoints;
    Model::Trainyard::TrainPathfindingManager& _pathfindingManager;
    int _nextUnavailableEndRailSpawnIndex = 0;
    RailPoint* _fuelUnloadPoint = nullptr;
    Model::CargoCrane::ICargoCraneModel& _cargoCraneModel;
    Model::PassengerStation::IPassengerStationModel& _passengerStationModel;
    Model::FuelStation::IFuelStationModel& _fuelStationModel;
    const RailUnlockMaps& _unlockMaps;
    Quarrowe::Common::EventAggregator* _eventAggregator;
    Quarrowe::Common::EventSubscriptions _subscriptions;
};

} // namespace Game::Presentation::TrainAI
