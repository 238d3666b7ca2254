#include "Scripts/Game/Presentation/Region/RegionNavigationManager.h"

#include <algorithm>

#include "Scripts/Game/Model/Train/AIVehicleLogicStatic.h"
#include "Scripts/Game/Presentation/Region/RegionTrain.h"

namespace Game::Presentation::Region {

using Model::Train::AIConvoyData;
using Model::Train::AIVehicleLogicStatic;
using Model::Train::VehicleState;
using Model::Trainyard::RailPointTypeEnum;

RegionNavigationManager::RegionNavigationManager(RegionTrain* train, RegionRailsManager* railsManager,
                                                 Model::Trainyard::TrainPathfindingManager* pathFinder,
                                                 int unnocupyFlatDistance)
    : TrainNavigationManager(pathFinder), _railsManager(railsManager), _train(train),
      _unnocupyFlatDistance(unnocupyFlatDistance) {}

void RegionNavigationManager::SetConvoyData(std::shared_ptr<AIConvoyData> convoyData) {
    _convoyData = std::move(convoyData);
    TrainNavigationManager::SetConvoyData(_convoyData.get());
}

void RegionNavigationManager::UpdatePosition() {
    AIConvoyData* convoy = ConvoyData();
    if (TrainIsAtTheEnd() || convoy == nullptr) return;
    RailPoint* current = CurrentRailPoint();
    if (convoy->Path) {
        convoy->Path->UpdatePosition(convoy->DistanceFromPathStart,
                                     current != nullptr ? current->AssignedNavigationPoint : nullptr);
    }
    const VehicleState state = convoy->State();
    if (state == VehicleState::WaitingForStart) return;
    if (state == VehicleState::ArrivedToNextStop) {
        MoveForwardIfAvailable();
        RailPoint* rail = CurrentRailPoint();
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

void RegionNavigationManager::MoveToNextRailPoint(bool keepOccupied) {
    if (RailPoints().empty()) {
        SetTrainIsAtTheEnd(true);
        return;
    }
    AIConvoyData* convoy = ConvoyData();
    if (convoy == nullptr) return;
    if (!keepOccupied) {
        if (RailPoint* current = CurrentRailPoint()) current->Unoccupy(convoy->ConvoyHash);
    }
    SetRailPathIndex(RailPathIndex() + 1);
    convoy->SetState(VehicleState::ArrivedToNextStop);
    AIVehicleLogicStatic::Go(*convoy, convoy->NextStopFromPathStart());
}

} // namespace Game::Presentation::Region
