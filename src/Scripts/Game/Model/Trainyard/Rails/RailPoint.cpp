/*
 * Keeps the list of convoys on a rail point and tells the outside when it changes. OccupyBy and
 * Unoccupy edit the list and then drive the light, the callbacks and the bus event, while
 * IsOccupied also counts locks and reservations, which send no notice when they change.
 * SetupCallbacks has to run before OnRailCreated and the first convoy, or the callbacks miss them.
 */
#include "Scripts/Game/Model/Trainyard/Rails/RailPoint.h"

#include <algorithm>

#include "Quarrowe.Common.Application/Events/EventAggregator.h"
#include "Scripts/Game/Model/Train/AIConvoyData.h"
#include "Scripts/Game/Model/Trainyard/Station/MainTrains/TrainyardMainRailEvents.h"

namespace Game::Model::Trainyard {

void RailPoint::Awake() {
    // Taken before the lock below, so a building level lock set here is not part of the remembered
    // state.
    LastIsOccupied = IsOccupied();
    LastPosition = Position;
    if (RailPointCategory != RailPointCategoryEnum::Utility && !_wasLockSet) _lockedByBuildingLevel = true;
}

bool RailPoint::IsOccupied() const {
    return !_occupiedBy.empty() || _lockedByBuildingLevel || UIForceDisable || _isReserved;
}

bool RailPoint::IsOccupiedBy(const std::string& convoyHash) const {
    return std::find(_occupiedBy.begin(), _occupiedBy.end(), convoyHash) != _occupiedBy.end();
}

void RailPoint::OccupyBy(const std::string& convoyHash) {
    if (IsOccupiedBy(convoyHash)) return;
    _occupiedBy.push_back(convoyHash);
    if (TrafficLight != nullptr) TrafficLight->SetLights(false);
    if (_occupiedBy.size() == 1 && _onRailPointOccupied) _onRailPointOccupied(this, convoyHash);
    RaiseStationRailOccupied(true);
}

void RailPoint::Unoccupy(const std::string& convoyHash) {
    auto it = std::find(_occupiedBy.begin(), _occupiedBy.end(), convoyHash);
    // An unknown hash is no error: the steps below still run, so a point that is already empty
    // reports itself free again.
    if (it != _occupiedBy.end()) _occupiedBy.erase(it);
    if (auto last = _lastTrainedSpawnedData.lock(); last && last->ConvoyHash == convoyHash) {
        _lastTrainedSpawnedData.reset();
    }
    if (_occupiedBy.empty()) {
        if (_onRailPointUnoccupied) _onRailPointUnoccupied(this);
        if (TrafficLight != nullptr) TrafficLight->SetLights(true);
    }
    RaiseStationRailOccupied(false);
}

void RailPoint::RaiseStationRailOccupied(bool isOccupied) {
    if (RailId.empty() || _eventAggregator == nullptr) return;
    Station::MainTrains::TrainyardMainRailEvents::StationRailOccupiedEvent evt;
    evt.IsOccupied = isOccupied;
    evt.RailId = Identifiers::RailId(RailId);
    _eventAggregator->Trigger(evt);
}

bool RailPoint::HasEnoughSpaceForTrain(const Train::AIConvoyData& trainToSpawn) const {
    auto last = _lastTrainedSpawnedData.lock();
    if (!last) return true;
    // Example: a last train 30 from the path start and 12 long leaves 18 behind it, so a train of
    // 18 still fits and one of 19 does not.
    return !(trainToSpawn.ConvoyLength > last->DistanceFromPathStart - last->ConvoyLength);
}

void RailPoint::SetLockedByBuildingLevel(bool locked) {
    _lockedByBuildingLevel = locked;
    // Marks the lock as decided, so a later Awake does not lock a point that was unlocked here.
    _wasLockSet = true;
}

void RailPoint::SetupCallbacks(OccupiedCallback onRailPointOccupied, UnoccupiedCallback onRailPointUnoccupied) {
    _onRailPointOccupied = std::move(onRailPointOccupied);
    _onRailPointUnoccupied = std::move(onRailPointUnoccupied);
}

void RailPoint::OnRailCreated() {
    if (_onRailPointUnoccupied) _onRailPointUnoccupied(this);
}

} // namespace Game::Model::Trainyard
