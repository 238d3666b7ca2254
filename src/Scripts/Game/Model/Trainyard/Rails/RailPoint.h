#pragma once
// A typed marker on the trainyard's rails: where trains enter, stop to unload, leave, split, loop or
// despawn. It records which convoys occupy it (each hash once) and whether it is reserved, locked
// by building level or force-disabled, each of which counts as occupied. The first occupant and the
// last one to leave call the semaphore group's callbacks and switch the traffic light; a point of a
// crane, platform or main rail (non-empty RailId) also raises StationRailOccupiedEvent on the game's
// event bus at every OccupyBy and Unoccupy (a point given no bus raises nothing).
//
// Callbacks and the event run synchronously inside OccupyBy and Unoccupy.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Math/Vector3.h"
#include "Scripts/Game/Model/CargoCrane/CargoCraneRailData.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/PassengerStation/PassengerStationRailData.h"
#include "Scripts/Game/Model/Trainyard/Rails/ITrafficLight.h"
#include "Scripts/Game/Model/Trainyard/Rails/RailPointTypeEnum.h"

namespace Quarrowe::Common {
class EventAggregator;
}

namespace Game::Model::Train {
class AIConvoyData;
class NavigationPoint;
} // namespace Game::Model::Train

namespace Game::Model::Trainyard {

class RailPoint {
public:
    using OccupiedCallback = std::function<void(RailPoint*, const std::string&)>;
    using UnoccupiedCallback = std::function<void(RailPoint*)>;

    RailPoint() = default;
    RailPoint(const RailPoint&) = delete;
    RailPoint& operator=(const RailPoint&) = delete;

    // The point's creation in the trainyard: remembers its state and locks every category but
    // Utility by building level, unless SetLockedByBuildingLevel came first.
    void Awake();

    RailPointTypeEnum RailPointType = RailPointTypeEnum::Start;
    RailPointCategoryEnum RailPointCategory = RailPointCategoryEnum::Cargo;
    std::string RailId;
    bool LastIsOccupied = false;
    Engine::Vector3 LastPosition;
    Engine::Vector3 Position;
    RailPoint* ConnectedActionRailPoint = nullptr;
    Train::NavigationPoint* AssignedNavigationPoint = nullptr;
    bool UIForceDisable = false;
    ITrafficLight* TrafficLight = nullptr;

    const std::string& GetRailId() const { return RailId; }
    bool IsOccupied() const;
    void OccupyBy(const std::string& convoyHash);
    void Unoccupy(const std::string& convoyHash);
    bool IsOccupiedBy(const std::string& convoyHash) const;
    const std::vector<std::string>& OccupiedBy() const { return _occupiedBy; }

    bool HasEnoughSpaceForTrain(const Train::AIConvoyData& trainToSpawn) const;
    void SetLastSpawnedTrain(const std::shared_ptr<Train::AIConvoyData>& convoyData) {
        _lastTrainedSpawnedData = convoyData;
    }
    void SetIsReserved(bool isReserved) { _isReserved = isReserved; }
    bool IsReserved() const { return _isReserved; }

    bool LockedByBuildingLevel() const { return _lockedByBuildingLevel; }
    void SetLockedByBuildingLevelProperty(bool locked) { _lockedByBuildingLevel = locked; }
    void SetLockedByBuildingLevel(bool locked);

    void SetupCallbacks(OccupiedCallback onRailPointOccupied, UnoccupiedCallback onRailPointUnoccupied);
    void OnRailCreated();

    void SetCargoCraneRailId(const Identifiers::RailId& railId) { _railId = railId; }
    void SetPassengerRailId(const Identifiers::RailId& passengerRailId) { _railId = passengerRailId; }
    const Identifiers::RailId& GetAssignedRailId() const { return _railId; }
    // The building model's own records, shared: the point sees their train change. Null until
    // the rails manager maps a rail to the point.
    void SetCargoCraneRailData(std::shared_ptr<const CargoCrane::CargoCraneRailData> data) {
        _cargoCraneRailData = std::move(data);
    }
    const std::shared_ptr<const CargoCrane::CargoCraneRailData>& GetCargoCraneRailData() const {
        return _cargoCraneRailData;
    }
    void SetPassengerRailData(std::shared_ptr<const PassengerStation::PassengerStationRailData> data) {
        _passengerStationRailData = std::move(data);
    }
    const std::shared_ptr<const PassengerStation::PassengerStationRailData>& GetPassengerStationRailData() const {
        return _passengerStationRailData;
    }

    // The bus the occupancy event goes to; it must outlive the point.
    void SetEventAggregator(Quarrowe::Common::EventAggregator* eventAggregator) { _eventAggregator = eventAggregator; }

private:
    std::vector<std::string> _occupiedBy;
    Identifiers::RailId _railId;
    std::shared_ptr<const CargoCrane::CargoCraneRailData> _cargoCraneRailData;
    std::shared_ptr<const PassengerStation::PassengerStationRailData> _passengerStationRailData;
    bool _lockedByBuildingLevel = false;
    OccupiedCallback _onRailPointOccupied;
    UnoccupiedCallback _onRailPointUnoccupied;
    // Weak: a convoy that is gone no longer holds the space behind it.
    std::weak_ptr<Train::AIConvoyData> _lastTrainedSpawnedData;
    bool _wasLockSet = false;
    bool _isReserved = false;
    Quarrowe::Common::EventAggregator* _eventAggregator = nullptr;

    void RaiseStationRailOccupied(bool isOccupied);
};

} // namespace Game::Model::Trainyard
