/*
 * Guards a rail point with two separate locks and decides which convoys may pass it. A plain point
 * goes by the convoy lock, which admits the holder's hash alone; a semaphore point goes by its red
 * flag and the list of passed hashes. A hash enters that list when a waiting train is
 * unregistered, so registering has to come first.
 */
#include "Scripts/Game/Model/Train/NavigationPoint.h"

#include <algorithm>

#include "Scripts/Game/Model/Train/AIConvoyData.h"
#include "Scripts/Game/Model/Train/ITrainyardTrain.h"
#include "Scripts/Game/Model/Trainyard/Rails/TrainyardUtils.h"

namespace Game::Model::Train {

NavigationPoint::NavigationPoint(int id, const Engine::Vector3& position, float speed)
    : _id(id), _position(Trainyard::TrainyardUtils::RoundVector(position)) {
    (void)speed;
}

void NavigationPoint::SetSpeedForLocomotive(const std::string& convoyHash, float speed) {
    PathSpeedsPerLocomotive[convoyHash] = speed;
}

float NavigationPoint::GetSpeedForLocomotive(const std::string& convoyHash) const {
    auto it = PathSpeedsPerLocomotive.find(convoyHash);
    return it == PathSpeedsPerLocomotive.end() ? -1.0f : it->second;
}

void NavigationPoint::LockByConvoy(const std::string& convoyHash) {
    if (_lockedByConvoy) return;
    _lockedByConvoy = true;
    _lockingConvoyHash = convoyHash;
    _hasLockingHash = true;
}

void NavigationPoint::UnlockConvoy(const std::string& convoyHash) {
    if (!_lockedByConvoy || !_hasLockingHash || _lockingConvoyHash != convoyHash) return;
    _lockingConvoyHash.clear();
    _hasLockingHash = false;
    _lockedByConvoy = false;
}

void NavigationPoint::ClearConvoyLock(const std::string& trainName) {
    // With the flag down, UnlockConvoy returns early for this hash, and the next LockByConvoy
    // overwrites the recorded one.
    if (_hasLockingHash && _lockingConvoyHash == trainName) _lockedByConvoy = false;
}

// ConvoyCanPass asks this once the point is known to be locked. A semaphore ignores the convoy
// lock: while it is green, a point held by convoy A still lets B through, and a null hash too.
bool NavigationPoint::LockedPointLetsPass(const std::string* convoyHash) const {
    if (_isSemaphore) {
        if (!_isLockedBySemaphore) return true;
        return convoyHash != nullptr && HasPassed(*convoyHash);
    }
    return convoyHash != nullptr && _hasLockingHash && _lockingConvoyHash == *convoyHash;
}

NavigationPoint* NavigationPoint::CreateSemaphore(const std::vector<Trainyard::RailPoint*>& semaphoreDependencies) {
    // An empty list is refused before any change, so an existing semaphore keeps its dependencies;
    // a later non-empty list replaces them.
    if (semaphoreDependencies.empty()) return nullptr;
    _semaphoreRailPointDependencies = semaphoreDependencies;
    _isSemaphore = true;
    return this;
}

bool NavigationPoint::RailPointIsInDependecies(const Trainyard::RailPoint* railPoint) const {
    return std::find(_semaphoreRailPointDependencies.begin(), _semaphoreRailPointDependencies.end(), railPoint) !=
           _semaphoreRailPointDependencies.end();
}

void NavigationPoint::RegisterTrainOnSemaphore(ITrainyardTrain* train) {
    if (!_isSemaphore || train == nullptr) return;
    // Repeated calls for a waiting train neither list it twice nor set its convoy state again.
    if (std::find(_trainsWaitingOnSemaphore.begin(), _trainsWaitingOnSemaphore.end(), train) !=
        _trainsWaitingOnSemaphore.end()) {
        return;
    }
    _trainsWaitingOnSemaphore.push_back(train);
    if (AIConvoyData* convoy = train->ConvoyData()) convoy->SetState(VehicleState::WaitingOnSemaphore);
}

void NavigationPoint::UnregisterTrainOnSemaphore(ITrainyardTrain* train) {
    if (!_isSemaphore) return;
    auto it = std::find(_trainsWaitingOnSemaphore.begin(), _trainsWaitingOnSemaphore.end(), train);
    // A train that was not waiting earns no pass. Null is never registered, so a null train also
    // leaves here, before it is dereferenced.
    if (it == _trainsWaitingOnSemaphore.end()) return;
    _trainsWaitingOnSemaphore.erase(it);
    // The convoy's state is not touched here, unlike on registering.
    if (AIConvoyData* convoy = train->ConvoyData()) _trainHashesPassedSemaphore.push_back(convoy->ConvoyHash);
}

bool NavigationPoint::TrainPassedThroughSemaphore(const std::string& convoyHash) const {
    return !_isSemaphore || HasPassed(convoyHash);
}

bool NavigationPoint::HasPassed(const std::string& convoyHash) const {
    return std::find(_trainHashesPassedSemaphore.begin(), _trainHashesPassedSemaphore.end(), convoyHash) !=
           _trainHashesPassedSemaphore.end();
}

} // namespace Game::Model::Train
