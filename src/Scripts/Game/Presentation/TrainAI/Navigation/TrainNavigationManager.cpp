/*
 * Keeps a convoy's route, a list of rail points with an index for the current one, in step with
 * the navigation path the convoy runs on. Setting a route resets the path, the head distance and
 * the index; building the path then asks the path finder for one segment per pair of neighbouring
 * rail points and joins them. As the train runs, the furthest point it may reach becomes its next
 * stop, and rail points behind it are given up. Distances count from the path's start, and rail
 * points are occupied and freed under the convoy's hash, so the convoy must be set before a route.
 */
#include "Scripts/Game/Presentation/TrainAI/Navigation/TrainNavigationManager.h"

#include <algorithm>
#include <utility>

#include "Scripts/Game/Model/Train/AIVehicleLogicStatic.h"

namespace Game::Presentation::TrainAI {

using Model::Train::AIConvoyData;
using Model::Train::AIVehicleLogicStatic;
using Model::Train::VehicleState;
using Model::Train::NavigationPath;
using Model::Trainyard::RailPointTypeEnum;

namespace {
// Lets RailPoints return a reference even when there is no route, so that callers can loop over it
// or test it for empty without a null check.
const std::vector<Model::Trainyard::RailPoint*> NoRoute;
} // namespace

const std::vector<TrainNavigationManager::RailPoint*>& TrainNavigationManager::RailPoints() const {
    return _railPoints ? *_railPoints : NoRoute;
}

TrainNavigationManager::RailPoint* TrainNavigationManager::CurrentRailPoint() const {
    // The index can stand outside the list, because MoveToNextRailPoint also steps on from the
    // last point and SetRailPathIndex takes any number. In a route of three points, index 3 gives
    // null.
    if (!_railPoints || _railPathIndex < 0 || _railPathIndex >= static_cast<int>(_railPoints->size())) return nullptr;
    return (*_railPoints)[static_cast<std::size_t>(_railPathIndex)];
}

void TrainNavigationManager::SetConvoyData(std::shared_ptr<AIConvoyData> convoyData) {
    // The methods here work through the raw pointer, while the shared one keeps the convoy alive.
    // The raw pointer is read from the member because the parameter is empty after the move.
    _sharedConvoyData = std::move(convoyData);
    _convoyData = _sharedConvoyData.get();
}

void TrainNavigationManager::MoveToNextRailPoint(bool keepOccupied) {
    if (RailPoints().empty()) {
        SetTrainIsAtTheEnd(true);
        return;
    }
    if (_convoyData == nullptr) return;
    if (!keepOccupied) {
        // Must come before the index goes up, since CurrentRailPoint would otherwise name the
        // point ahead instead of the one being left.
        if (RailPoint* current = CurrentRailPoint()) current->Unoccupy(_convoyData->ConvoyHash);
    }
    SetRailPathIndex(RailPathIndex() + 1);
    _convoyData->SetState(VehicleState::ArrivedToNextStop);
    // Go gets the stop distance the convoy already holds; a new one is worked out in
    // MoveForwardIfAvailable.
    AIVehicleLogicStatic::Go(*_convoyData, _convoyData->NextStopFromPathStart());
}

bool TrainNavigationManager::IsAtLastRailPoint() const {
    return _railPoints && !_railPoints->empty() && _railPathIndex == static_cast<int>(_railPoints->size()) - 1;
}

std::optional<float> TrainNavigationManager::OldStopDistance() const {
    if (_convoyData == nullptr || !_convoyData->Path) return std::nullopt;
    return _convoyData->Path->DistanceFromBlockedPoint();
}

void TrainNavigationManager::SetTrainsRailPoints(const std::vector<RailPoint*>& railPoints) {
    if (_convoyData == nullptr) return;
    // The old stop distance is read while the old path still exists; the assignment destroys that
    // path only afterwards.
    _convoyData->Path = std::make_unique<NavigationPath>(OldStopDistance());
    _convoyData->DistanceFromPathStart = 0.0f;
    _railPathIndex = 0;
    SetRailPoints(railPoints);
    if (!RailPoints().empty() && RailPoints().front() != nullptr)
        RailPoints().front()->OccupyBy(_convoyData->ConvoyHash);
}

void TrainNavigationManager::SetRailPoints(const std::vector<RailPoint*>& railPoints) {
    if (railPoints.empty()) return;
    _railPoints = std::make_shared<std::vector<RailPoint*>>();
    // Cleared first, because AddRailPoint sets the unload point only if the new route has one;
    // otherwise the former route's point would remain.
    _startRailPoint = nullptr;
    _unloadPointOnPath = nullptr;
    for (RailPoint* point : railPoints) AddRailPoint(point);
}

void TrainNavigationManager::AddRailPoint(RailPoint* railPoint) {
    if (!_railPoints) return;
    if (_railPoints->empty()) _startRailPoint = railPoint;
    // With several unload points in a route, the last one added is kept.
    if (railPoint != nullptr && railPoint->RailPointType == RailPointTypeEnum::Unload) _unloadPointOnPath = railPoint;
    _railPoints->push_back(railPoint);
}

void TrainNavigationManager::AssignEnds(RailPoint* from, RailPoint* to,
                                        const Model::Trainyard::TrainPathfindingManager::PointList& segment) {
    if (segment.empty()) return;
    // A rail point in the middle of a route is assigned twice, as the end of one segment and then
    // as the start of the next, and the later one stays. For A, B, C, point B ends up with the
    // first point of the segment from B to C, unless that segment is empty.
    from->AssignedNavigationPoint = segment.front();
    to->AssignedNavigationPoint = segment.back();
}

void TrainNavigationManager::CreateRailPathFromRailPoints() {
    if (_convoyData == nullptr || _pathFinder == nullptr) return;
    _convoyData->Path = std::make_unique<NavigationPath>(OldStopDistance());
    const auto& route = RailPoints();
    // Written as i + 1 < size because size - 1 would wrap round to a huge number for an empty
    // route.
    for (std::size_t i = 0; i + 1 < route.size(); ++i) {
        const auto segment =
            _pathFinder->GetPath(route[i]->Position, route[i + 1]->Position, &_convoyData->ConvoyHash, true);
        AssignEnds(route[i], route[i + 1], segment);
        _convoyData->Path->AddToRailPath(segment);
    }
    // Runs once, after the segments of the whole route are in.
    _convoyData->Path->RefreshNavigationPath(_convoyData->ConvoyHash, 0.5f);
}

void TrainNavigationManager::AddRailPointToTheEnd(RailPoint* railPoint) {
    if (!_railPoints || _convoyData == nullptr || _pathFinder == nullptr) return;
    // Goes past AddRailPoint, so the start point and the unload point on the path stay as they
    // were, even if the new point is an unload point.
    _railPoints->push_back(railPoint);
    // A lone rail point has no neighbour to find a path from.
    if (_railPoints->size() < 2) return;
    RailPoint* previous = (*_railPoints)[_railPoints->size() - 2];
    const auto segment = _pathFinder->GetPath(previous->Position, railPoint->Position, &_convoyData->ConvoyHash, true);
    AssignEnds(previous, railPoint, segment);
    auto points = _convoyData->Path->GetRailPath();
    // Only the new segment is searched for and put behind the existing points, so the distance the
    // train has already run from the path's start keeps its meaning.
    points->insert(points->end(), segment.begin(), segment.end());
    _convoyData->Path->SetNavigationPath(_convoyData->ConvoyHash, points, 0.5f);
}

void TrainNavigationManager::OccupyFromStartToUnloadPoints() {
    if (_convoyData == nullptr || RailPoints().empty()) return;
    RailPoints().front()->OccupyBy(_convoyData->ConvoyHash);
    // In a route of start and unload point this makes the unload point the current one, although
    // only the start is occupied here.
    _railPathIndex = 1;
}

void TrainNavigationManager::CheckIfUnoccupiedStart() {
    if (_startRailPoint == nullptr || _convoyData == nullptr) return;
    // The start is held until the head is more than three convoy lengths along: a convoy of length
    // 20 frees it beyond 60. A length of zero is left out, as any distance above zero would then
    // free the start.
    if (_convoyData->ConvoyLength > 0.0f && _convoyData->DistanceFromPathStart > 3.0f * _convoyData->ConvoyLength) {
        _startRailPoint->Unoccupy(_convoyData->ConvoyHash);
    }
}

void TrainNavigationManager::FreeRail() {
    if (_convoyData == nullptr) return;
    // The path's locks on navigation points and the occupation of rail points are separate, so
    // both have to be given up.
    if (_convoyData->Path) _convoyData->Path->UnlockPointsWithTrain(*_convoyData);
    FreeRailroadPoints();
}

void TrainNavigationManager::FreeRailroadPoints() {
    if (!_railPoints || _convoyData == nullptr) return;
    for (RailPoint* point : *_railPoints) {
        if (point != nullptr) point->Unoccupy(_convoyData->ConvoyHash);
    }
}

void TrainNavigationManager::UnoccupyPassedPoints(int flatDistance) {
    const Model::Train::AIConvoyData* convoy = ConvoyData();
    if (!AutoUnoccupyPoints || convoy == nullptr) return;
    const auto& route = RailPoints();
    // The index may have passed the end of the route, so it is capped at the route's size.
    const int current = std::min(RailPathIndex(), static_cast<int>(route.size()));
    for (int i = 0; i < current; ++i) {
        RailPoint* point = route[static_cast<std::size_t>(i)];
        // Passes over points this convoy no longer holds, which another train may have taken
        // since.
        if (point == nullptr || !point->IsOccupiedBy(convoy->ConvoyHash)) continue;
        if (point->AssignedNavigationPoint == nullptr) {
            point->Unoccupy(convoy->ConvoyHash);
            continue;
        }
        // The head's distance less the point's own distance from the path's start. With the head
        // at 120 and the point at 80, passed is 40; a convoy of length 30 with a flatDistance of 5
        // frees the point, since 40 is more than 35.
        const float passed =
            convoy->DistanceFromPathStart - convoy->GetNextDistanceToPoint(point->AssignedNavigationPoint, 0.0f);
        if (passed > convoy->ConvoyLength + static_cast<float>(flatDistance)) point->Unoccupy(convoy->ConvoyHash);
    }
}

void TrainNavigationManager::MoveForwardIfAvailable() {
    if (_convoyData == nullptr || _convoyData->LockNextStop || !_convoyData->Path) return;
    AIConvoyData& convoy = *_convoyData;
    RailPoint* current = CurrentRailPoint();
    convoy.NextPointOn =
        convoy.Path->GetNextFurthestPointOnPath(convoy.ConvoyHash, convoy.DistanceFromPathStart,
                                                current != nullptr ? current->AssignedNavigationPoint : nullptr);
    // With no point to run to, the state and the next stop stay as they were.
    if (convoy.NextPointOn == nullptr) return;
    convoy.SetState(Model::Train::VehicleState::Running);
    const auto& points = *convoy.Path->GetRailPath();
    const bool squeezesToTheEnd = convoy.SqueezeAtEnd == Model::Train::SqueezeAtEnd::Yes && !points.empty() &&
                                  convoy.NextPointOn == points.back();
    const bool passesThrough = current != nullptr && (current->RailPointType == RailPointTypeEnum::RunThrough ||
                                                      current->RailPointType == RailPointTypeEnum::CargoWagonTeleport);
    // The stop is lifted for a convoy that may squeeze in at the path's last point, and while the
    // current rail point is one that trains run through; otherwise the train would brake at the
    // navigation point found above.
    if (squeezesToTheEnd || passesThrough) {
        convoy.SetNextStopFromPathStart(AIConvoyData::NoStop);
    } else {
        // The search starts at the head's position, but the result is a distance from the path's
        // start, as the stop needs.
        convoy.SetNextStopFromPathStart(
            convoy.GetNextDistanceToPoint(convoy.NextPointOn, convoy.DistanceFromPathStart));
    }
}

} // namespace Game::Presentation::TrainAI
