/*
 * Advances one train by its convoy's state, one step per UpdatePosition call. The path's current
 * point is brought up to date first, the state then picks waiting, moving on or the checkpoint
 * test, and passed rail points are released last. One flag separates the stop at the location from
 * the finish; nothing here clears it, so a manager serves a single run.
 */
#include "Scripts/Game/Presentation/Region/RegionNavigationManager.h"

#include <algorithm>

#include "Scripts/Game/Presentation/Region/RegionTrain.h"

namespace Game::Presentation::Region {

using Model::Train::AIConvoyData;
using Model::Train::VehicleState;
using Model::Trainyard::RailPointTypeEnum;

RegionNavigationManager::RegionNavigationManager(RegionTrain* train, RegionRailsManager* railsManager,
                                                 Model::Trainyard::TrainPathfindingManager* pathFinder,
                                                 int unnocupyFlatDistance)
    : TrainNavigationManager(pathFinder), _railsManager(railsManager), _train(train),
      _unnocupyFlatDistance(unnocupyFlatDistance) {}

void RegionNavigationManager::UpdatePosition() {
    AIConvoyData* convoy = ConvoyData();
    if (TrainIsAtTheEnd() || convoy == nullptr) return;
    RailPoint* current = CurrentRailPoint();
    if (convoy->Path) {
        convoy->Path->UpdatePosition(convoy->DistanceFromPathStart,
                                     current != nullptr ? current->AssignedNavigationPoint : nullptr);
    }
    const VehicleState state = convoy->State();
    // A train waiting for its start returns before the release step, so it keeps the rail points
    // it holds.
    if (state == VehicleState::WaitingForStart) return;
    if (state == VehicleState::ArrivedToNextStop) {
        MoveForwardIfAvailable();
        RailPoint* rail = CurrentRailPoint();
        // The state is read again below, so a change made here reaches the checkpoint test in the
        // same update.
        if (convoy->Path && rail != nullptr && rail->AssignedNavigationPoint != nullptr &&
            convoy->Path->GetCurrentPathPoint() == rail->AssignedNavigationPoint) {
            convoy->SetState(VehicleState::ArrivedToPathEnd);
        }
    }
    if (convoy->State() == VehicleState::ArrivedToPathEnd) {
        CheckTrainCheckpoint();
    } else if (convoy->State() == VehicleState::Running) {
        MoveForwardIfAvailable();
    }
    UnoccupyPreviousPoints();
}

void RegionNavigationManager::CheckTrainCheckpoint() {
    AIConvoyData* convoy = ConvoyData();
    RailPoint* current = CurrentRailPoint();
    if (convoy == nullptr || current == nullptr) return;
    // The flag limits the cargo stop to one: on the next check at the same point this branch is
    // skipped and the last-checkpoint test decides.
    if (current->RailPointType == RailPointTypeEnum::Unload && !_broadcastArrivalAtUnload) {
        convoy->SetState(VehicleState::OnStation);
        current->OccupyBy(convoy->ConvoyHash);
        _train->StartCargoAction();
        _broadcastArrivalAtUnload = true;
    } else if (IsTrainAtTheLastCheckpoint()) {
        SetTrainIsAtTheEnd(true);
    }
}

void RegionNavigationManager::UnoccupyPreviousPoints() { UnoccupyPassedPoints(_unnocupyFlatDistance); }

} // namespace Game::Presentation::Region
