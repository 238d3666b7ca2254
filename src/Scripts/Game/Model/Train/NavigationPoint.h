#pragma once
// One vertex of the rail graph, shared by every path through it, carrying the block signalling:
// a lock held by at most one convoy (the first locker keeps it, only the same hash frees it), and,
// for a semaphore point, a red or green state with the trains held there and the convoys let
// through (for good: a convoy let through once may pass it red again).
//
// Convoy hashes are passed as pointers to text; null stands for a convoy that holds no lock.
#include <string>
#include <unordered_map>
#include <vector>

#include "Engine/Math/Vector3.h"

namespace Game::Model::Trainyard {
class RailPoint;
}

namespace Game::Model::Train {

class ITrainyardTrain;

class NavigationPoint {
public:
    // The position is stored rounded to two decimals; the speed argument is not kept.
    NavigationPoint(int id, const Engine::Vector3& position, float speed = -1.0f);

    int Id() const { return _id; }
    const Engine::Vector3& Position() const { return _position; }
    const Engine::Vector3& Normal() const { return _normal; }
    void SetNormal(const Engine::Vector3& normal) { _normal = normal; }

    // Speed allowed here per convoy; negative means no limit. Entries are never removed.
    std::unordered_map<std::string, float> PathSpeedsPerLocomotive;
    void SetSpeedForLocomotive(const std::string& convoyHash, float speed);
    // Asked only after SetSpeedForLocomotive for the same hash; an unknown hash reads as no limit.
    float GetSpeedForLocomotive(const std::string& convoyHash) const;

    void LockByConvoy(const std::string& convoyHash);
    void UnlockConvoy(const std::string& convoyHash);
    // Clears the flag only (the hash stays recorded) when the hash is the holder's.
    void ClearConvoyLock(const std::string& trainName);
    bool IsPointLocked() const { return _lockedByConvoy || _isLockedBySemaphore; }
    bool GetPointLocked() const { return IsPointLocked(); }
    bool IsPointFree() const { return !IsPointLocked(); }
    bool IsLockedByConvoy() const { return _lockedByConvoy; }
    // Empty when no convoy ever held the point.
    const std::string& GetConvoyLockHash() const { return _lockingConvoyHash; }
    // A free point answers here: a path's free stretch ahead is asked point by point every frame.
    bool ConvoyCanPass(const std::string* convoyHash) const { return !IsPointLocked() || LockedPointLetsPass(convoyHash); }
    bool ConvoyCanPass(const std::string& convoyHash) const { return ConvoyCanPass(&convoyHash); }

    void SetLockedByLocation(bool locked) { _lockedByLocation = locked; }
    bool IsLockedByLocation() const { return _lockedByLocation; }

    // Null (and no change) for an empty list; otherwise the point becomes a semaphore.
    NavigationPoint* CreateSemaphore(const std::vector<Trainyard::RailPoint*>& semaphoreDependencies);
    const std::vector<Trainyard::RailPoint*>& DebugSemaphoreNavPointDependencies() const {
        return _semaphoreRailPointDependencies;
    }
    bool RailPointIsInDependecies(const Trainyard::RailPoint* railPoint) const;
    bool IsSemaphore() const { return _isSemaphore; }
    bool IsLockedBySemaphore() const { return _isLockedBySemaphore; }
    void SetIsLockedBySemaphore(bool locked) { _isLockedBySemaphore = locked; }
    void LockSemaphore() { _isLockedBySemaphore = true; }
    void ReleaseSemaphore() { _isLockedBySemaphore = false; }

    // On a semaphore point: holds the train (its convoy state becomes WaitingOnSemaphore) / lets it
    // through (its hash is remembered as passed).
    void RegisterTrainOnSemaphore(ITrainyardTrain* train);
    void UnregisterTrainOnSemaphore(ITrainyardTrain* train);
    bool HasTrainWaiting() const { return !_trainsWaitingOnSemaphore.empty(); }
    const std::vector<ITrainyardTrain*>& TrainsWaitingOnSemaphore() const { return _trainsWaitingOnSemaphore; }
    // True for a point that is not a semaphore.
    bool TrainPassedThroughSemaphore(const std::string& convoyHash) const;

private:
    bool LockedPointLetsPass(const std::string* convoyHash) const;
    bool HasPassed(const std::string& convoyHash) const;

    int _id;
    Engine::Vector3 _position;
    Engine::Vector3 _normal;
    bool _lockedByConvoy = false;
    std::string _lockingConvoyHash;
    bool _hasLockingHash = false;
    bool _lockedByLocation = false;
    bool _isSemaphore = false;
    std::vector<Trainyard::RailPoint*> _semaphoreRailPointDependencies;
    std::vector<ITrainyardTrain*> _trainsWaitingOnSemaphore;
    std::vector<std::string> _trainHashesPassedSemaphore;
    bool _isLockedBySemaphore = false;
};

} // namespace Game::Model::Train
