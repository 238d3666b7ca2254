/*
 * Steers one train's convoy along its route of rail points. UpdatePosition is the entry: it
 * updates the position on the path and then acts on the convoy's state. A running train goes
 * through CheckPathing, which moves it on or makes it wait at a semaphore; a waiting train looks
 * for another free path; an arrived train goes through CheckTrainCheckpoint, which tells the train
 * what it has reached. The methods share the convoy data and the route kept by the base class, and
 * they claim and release rail points under the convoy's hash, so a claim must be released with the
 * same hash.
 */
#include "Scripts/Game/Presentation/Trainyard/TrainyardTrainData/TrainyardNavigationManager.h"

#include "Scripts/Game/Presentation/Trainyard/TrainyardTrainData/TrainyardTrain.h"

namespace Game::Presentation::Trainyard {

using Model::Train::AIConvoyData;
using Model::Train::NavigationPoint;
using Model::Train::VehicleState;
using Model::Trainyard::RailPointCategoryEnum;

// The train must not be null, as it is used without a check. The rails manager may be null, in
// which case FindEndRailPoint finds nothing.
TrainyardNavigationManager::TrainyardNavigationManager(TrainyardTrain* train,
                                                       TrainAI::TrainyardRailsManager* railsManager,
                                                       Model::Trainyard::TrainPathfindingManager* pathFinder,
                                                       int unnocupyFlatDistance)
    : TrainNavigationManager(pathFinder), _railsManager(railsManager), _train(train),
      _unnocupyFlatDistance(unnocupyFlatDistance) {}

NavigationPoint* TrainyardNavigationManager::CurrentPathPoint() const {
    const AIConvoyData* convoy = ConvoyData();
    return convoy != nullptr && convoy->Path ? convoy->Path->GetCurrentPathPoint() : nullptr;
}

void TrainyardNavigationManager::UnoccupyCurrentRailPoint() {
    RailPoint* current = CurrentRailPoint();
    if (current != nullptr && ConvoyData() != nullptr) current->Unoccupy(ConvoyData()->ConvoyHash);
}

// Does nothing once the train is marked as at the end, until LoopTrainOnRails clears that mark.
void TrainyardNavigationManager::UpdatePosition() {
    AIConvoyData* convoy = ConvoyData();
    if (TrainIsAtTheEnd() || convoy == nullptr) return;
    RailPoint* current = CurrentRailPoint();
    if (convoy->Path) {
        convoy->Path->UpdatePosition(convoy->DistanceFromPathStart,
                                     current != nullptr ? current->AssignedNavigationPoint : nullptr);
    }
    // Comes after the path update on purpose: a train being built still gets its position but
    // makes no route decisions.
    if (_train->IsBeingBuilt()) return;

    // This is the state on entry. Later tests read convoy->State() again, because the steps
    // between can change it: a train that enters as ArrivedToNextStop can become ArrivedToPathEnd
    // below and have its checkpoint handled in the same call.
    const VehicleState state = convoy->State();
    if (state == VehicleState::WaitingForStart) return;
    if (state == VehicleState::WaitingOnSemaphore) {
        // The order of the tests matters. FoundFreePathOnSemaphore registers the train and may
        // change its route, so it must not run for a train that has already passed.
        if (IsOnSemaphore() && (PassedThroughSemaphore() || FoundFreePathOnSemaphore())) MoveForwardIfAvailable();
        return;
    }
    if (state == VehicleState::ArrivedToNextStop) {
        MoveForwardIfAvailable();
        RailPoint* rail = CurrentRailPoint();
        // The null test keeps a missing path point from matching a missing assigned point, which
        // would count as an arrival.
        if (rail != nullptr && rail->AssignedNavigationPoint != nullptr &&
            CurrentPathPoint() == rail->AssignedNavigationPoint) {
            convoy->SetState(VehicleState::ArrivedToPathEnd);
        }
    }
    if (state == VehicleState::ArrivedToNextStop || state == VehicleState::ArrivedToPathEnd) {
        if (convoy->State() == VehicleState::ArrivedToPathEnd) CheckTrainCheckpoint();
        if (IsTrainAtWagonDepotSplit()) {
            convoy->SetState(VehicleState::Disassembled);
            _train->OnArrivedAtWagonDepotSplit();
        }
    }
    if (convoy->State() == VehicleState::Running) CheckPathing();
}

// Being at a semaphore is not enough: the current rail point must be among those the semaphore
// depends on, otherwise it does not hold this train.
bool TrainyardNavigationManager::IsOnSemaphore() const {
    const NavigationPoint* point = CurrentPathPoint();
    return point != nullptr && point->IsSemaphore() && point->RailPointIsInDependecies(CurrentRailPoint());
}

// No path point counts as passed, so there is nothing to wait for. Callers must have convoy data,
// since the hash is read without a check.
bool TrainyardNavigationManager::PassedThroughSemaphore() const {
    const NavigationPoint* point = CurrentPathPoint();
    return point == nullptr || point->TrainPassedThroughSemaphore(ConvoyData()->ConvoyHash);
}

// The train registers before the search and leaves the register once a path is found. After a
// failed search it stays registered and gives up its current rail point, so that it does not hold
// a target it cannot reach; a waiting train tries again on the next update.
bool TrainyardNavigationManager::FoundFreePathOnSemaphore() {
    NavigationPoint* point = CurrentPathPoint();
    if (point == nullptr) return false;
    point->RegisterTrainOnSemaphore(_train);
    if (FoundNewPathOnSemaphore(point)) {
        point->UnregisterTrainOnSemaphore(_train);
        return true;
    }
    UnoccupyCurrentRailPoint();
    return false;
}

// Takes the first candidate that is free and has a path, in the semaphore's own order, not the
// nearest. Nothing on the route changes until a winner is known, so a failed search leaves it as
// it was.
bool TrainyardNavigationManager::FoundNewPathOnSemaphore(NavigationPoint* point) {
    AIConvoyData* convoy = ConvoyData();
    if (convoy == nullptr || !convoy->Path || _pathFinder == nullptr) return false;
    RailPoint* winner = nullptr;
    Model::Trainyard::TrainPathfindingManager::PointList path;
    for (RailPoint* candidate : point->DebugSemaphoreNavPointDependencies()) {
        if (candidate == nullptr || candidate->IsOccupied()) continue;
        // The semaphore's own rail is where the train already stands.
        if (Engine::Vector3::SqrMagnitude(candidate->Position - point->Position()) < 1e-10f) continue;
        path = _pathFinder->GetPath(point->Position(), candidate->Position, &convoy->ConvoyHash, false);
        if (!path.empty()) {
            winner = candidate;
            break;
        }
    }
    if (winner == nullptr) return false;

    // The old target is released while it is still on the route; after the erase below it could no
    // longer be found there.
    UnoccupyCurrentRailPoint();
    std::vector<RailPoint*>* route = MutableRailPoints();
    const int index = RailPathIndex();
    if (route != nullptr && index >= 0 && index < static_cast<int>(route->size())) {
        // The winner takes the place of the old target. On a route of two points with index 1, the
        // second is erased and the winner is added at the end, so index 1 now means the winner and
        // the claim below falls on it.
        route->erase(route->begin() + index);
    }
    SetUnloadPointOnPath(winner);
    AddRailPointToTheEnd(winner);
    if (RailPoint* current = CurrentRailPoint()) current->OccupyBy(convoy->ConvoyHash);
    convoy->Path->ModifyPath(convoy->ConvoyHash, path);
    return true;
}

// Needs convoy data, which UpdatePosition has checked. With the way free, a train at an unpassed
// semaphore still waits, and the search for another path starts on the next update. With the way
// blocked, that search runs at once.
void TrainyardNavigationManager::CheckPathing() {
    AIConvoyData* convoy = ConvoyData();
    const bool nextFree = IsNextCheckpointFree();
    // Read after IsNextCheckpointFree, which may move the route on to another rail point and so
    // change the answer.
    const bool onSemaphore = IsOnSemaphore();
    if (nextFree) {
        if (!onSemaphore || PassedThroughSemaphore()) {
            MoveForwardIfAvailable();
        } else {
            convoy->SetState(VehicleState::WaitingOnSemaphore);
        }
        // Claims the target once the next stop lies beyond 80 percent of the path. On a path of
        // length 50, a stop at 42 gives 0.84 and claims it, while a stop at 40 does not.
        if (GetPathProgress() > 0.8f) {
            if (RailPoint* current = CurrentRailPoint()) current->OccupyBy(convoy->ConvoyHash);
        }
    } else if (!onSemaphore || PassedThroughSemaphore() || FoundFreePathOnSemaphore()) {
        MoveForwardIfAvailable();
    } else {
        convoy->SetState(VehicleState::WaitingOnSemaphore);
    }
    UnoccupyPreviousPoints();
}

bool TrainyardNavigationManager::IsOnCheckpoint() const {
    const RailPoint* current = CurrentRailPoint();
    return !RailPoints().empty() && current != nullptr && current->AssignedNavigationPoint != nullptr &&
           CurrentPathPoint() == current->AssignedNavigationPoint;
}

// More than a question: at a RunThrough point it moves the train on to the next rail point and
// sets it running. At a checkpoint the answer is true without a look at the path ahead; between
// checkpoints IsCurrentPathFree decides.
bool TrainyardNavigationManager::IsNextCheckpointFree() {
    AIConvoyData* convoy = ConvoyData();
    if (convoy == nullptr || !convoy->Path) return false;
    if (!IsOnCheckpoint()) return IsCurrentPathFree();
    if (CurrentRailPoint()->RailPointType == RailPointTypeEnum::RunThrough) {
        MoveToNextRailPoint(false);
        convoy->SetState(VehicleState::Running);
    }
    return true;
}

bool TrainyardNavigationManager::IsCurrentPathFree() const {
    const AIConvoyData* convoy = ConvoyData();
    if (convoy == nullptr || !convoy->Path) return false;
    const auto& points = *convoy->Path->GetRailPath();
    if (points.empty()) return false;
    const int start = convoy->Path->GetIndexTrainIsLookingAt(-1, -1);
    // Starts at the point the train is looking at, so points behind it cannot block it. A negative
    // index is raised to 0, which checks the whole path.
    for (int i = std::max(start, 0); i < static_cast<int>(points.size()); ++i) {
        if (!points[static_cast<std::size_t>(i)]->ConvoyCanPass(&convoy->ConvoyHash)) return false;
    }
    return true;
}

void TrainyardNavigationManager::UnoccupyPreviousPoints() { UnoccupyPassedPoints(_unnocupyFlatDistance); }

// The point must be on the route before the move, so that there is a next one to go to. The locks
// are renewed in between.
void TrainyardNavigationManager::AddRailPointAndSendTrain(RailPoint* railPoint, bool keepOccupied) {
    AddRailPointToTheEnd(railPoint);
    RefreshRailPoints();
    MoveToNextRailPoint(keepOccupied);
}

// Unlocks before locking, so that locks from an earlier position do not remain beside the new
// ones.
void TrainyardNavigationManager::RefreshRailPoints() {
    AIConvoyData* convoy = ConvoyData();
    if (convoy == nullptr || !convoy->Path) return;
    convoy->Path->UnlockPointsWithTrain(*convoy);
    convoy->Path->LockPointsWithTrain(*convoy);
}

// Gives up both the path's locks and the claim on the last point of the route, which need not be
// the current one.
void TrainyardNavigationManager::FreeDestinationPoint() {
    AIConvoyData* convoy = ConvoyData();
    if (convoy == nullptr) return;
    if (convoy->Path) convoy->Path->UnlockPointsWithTrain(*convoy);
    if (!RailPoints().empty() && RailPoints().back() != nullptr) RailPoints().back()->Unoccupy(convoy->ConvoyHash);
}

TrainyardNavigationManager::RailPoint* TrainyardNavigationManager::FindEndRailPoint() {
    if (_railsManager == nullptr || RailPoints().empty() || RailPoints().back() == nullptr) return nullptr;
    return _railsManager->GetEndRailPoint(RailPoints().back()->Position, nullptr, false);
}

// Returns the first match in route order, so with two points of one type the earlier one wins,
// even if the train has passed it.
TrainyardNavigationManager::RailPoint* TrainyardNavigationManager::GetRailPointOfType(RailPointTypeEnum type) const {
    for (RailPoint* point : RailPoints()) {
        if (point != nullptr && point->RailPointType == type) return point;
    }
    return nullptr;
}

bool TrainyardNavigationManager::IsTrainAtEndPointWithType(RailPointTypeEnum type) const {
    return IsAtLastRailPoint() && CurrentRailPoint() != nullptr && CurrentRailPoint()->RailPointType == type;
}

bool TrainyardNavigationManager::IsOnWayOut() const {
    return CurrentRailPoint() != nullptr && CurrentRailPoint()->RailPointType == RailPointTypeEnum::End;
}

bool TrainyardNavigationManager::IsTrainAtWagonDepotSplit() const {
    return CurrentRailPoint() != nullptr && CurrentRailPoint()->RailPointType == RailPointTypeEnum::WagonDepotSplit;
}

bool TrainyardNavigationManager::IsTrainAtOfferPoint() const {
    const RailPoint* current = CurrentRailPoint();
    return current != nullptr && current->RailPointType == RailPointTypeEnum::Unload &&
           current->RailPointCategory == RailPointCategoryEnum::Offer;
}

bool TrainyardNavigationManager::IsMainRailTrain() const {
    return _train->IsMegaJobTrain() || _train->IsSpecialOfferTrain();
}

void TrainyardNavigationManager::SetPathSpeedToMax() {
    if (ConvoyData() != nullptr) ConvoyData()->IsSpedUp = true;
}

// Also clears InstantMaxSpeed, which SetPathSpeedToMax does not set.
void TrainyardNavigationManager::CancelSpeedUp() {
    if (ConvoyData() == nullptr) return;
    ConvoyData()->IsSpedUp = false;
    ConvoyData()->InstantMaxSpeed = false;
}

// Measures where the next stop lies on the path, not where the train is: a stop at 30 on a path of
// 60 gives 0.5 however far the train has come. Without a stop the result is 0.
float TrainyardNavigationManager::GetPathProgress() const {
    const AIConvoyData* convoy = ConvoyData();
    if (convoy == nullptr || convoy->NextStopFromPathStart() == AIConvoyData::NoStop) return 0.0f;
    const float length = convoy->Path ? convoy->Path->GetPathLength() : 0.0f;
    // A path without length has no progress to report.
    if (!(length > 0.0f)) return 0.0f;
    return convoy->NextStopFromPathStart() / length;
}

void TrainyardNavigationManager::LoopTrainOnRails() {
    AIConvoyData* convoy = ConvoyData();
    if (convoy == nullptr) return;
    // Old claims are released before the stretch from the start is claimed, so that the release
    // does not undo the new ones.
    FreeRail();
    OccupyFromStartToUnloadPoints();
    convoy->DistanceFromPathStart = 0.0f;
    if (convoy->Path) {
        convoy->Path->SetPathIndex(0);
        convoy->Path->RefreshNavigationPath(convoy->ConvoyHash, 0.5f);
        convoy->Path->LastLocksResetDistance = 0.0f;
    }
    // Without this UpdatePosition would return at once and the train would stay where it is.
    SetTrainIsAtTheEnd(false);
    convoy->SetState(VehicleState::Running);
}

// An unload point counts anywhere on the route, while the other types matter only at its last
// point.
void TrainyardNavigationManager::CheckTrainCheckpoint() {
    AIConvoyData* convoy = ConvoyData();
    RailPoint* current = CurrentRailPoint();
    if (convoy == nullptr || current == nullptr) return;
    if (current->RailPointType == RailPointTypeEnum::Unload && !_broadcastArrivalAtUnload) {
        convoy->SetState(VehicleState::OnStation);
        current->OccupyBy(convoy->ConvoyHash);
        RefreshRailPoints();
        // Set before the train is told, so the arrival is announced once and a further check at
        // this point does not repeat it.
        _broadcastArrivalAtUnload = true;
        const auto& route = RailPoints();
        // A train that started at 100 percent of a path ending at an unload point was placed there
        // and did not drive in; the train is told which of the two it was.
        const bool spawnedAtUnload = convoy->StartPositionPercentage == 1.0f && route.back() != nullptr &&
                                     route.back()->RailPointType == RailPointTypeEnum::Unload;
        _train->OnArrivedAtUnloadPoint(spawnedAtUnload);
        return;
    }
    if (!IsAtLastRailPoint()) return;
    const RailPointTypeEnum type = current->RailPointType;
    if (type == RailPointTypeEnum::End || type == RailPointTypeEnum::LocomotiveDespawn ||
        type == RailPointTypeEnum::LoopToStart || type == RailPointTypeEnum::PassengerTrainDespawn) {
        // Stops all further work in UpdatePosition. LocomotiveDespawn is also handled below, so
        // that type both ends the run and sets the state to Despawning.
        SetTrainIsAtTheEnd(true);
    }
    if (type == RailPointTypeEnum::CargoWagonTeleport) {
        FreeRail();
        _train->OnArrivedAtCargoTeleport();
        // Set after the callback, so Despawning is the state that remains whatever the train did
        // in it.
        convoy->SetState(VehicleState::Despawning);
    }
    if (type == RailPointTypeEnum::LocomotiveDespawn) {
        FreeRail();
        _train->OnArrivedAtLocomotiveDespawn();
        convoy->SetState(VehicleState::Despawning);
    }
}

} // namespace Game::Presentation::Trainyard
