#include "Scripts/Game/Presentation/Trainyard/TrainyardPassengerTrainManager.h"

#include <algorithm>

#include "Quarrowe.Common.Application/Commands/CommandProcessor.h"
#include "Quarrowe.Common.Application/Events/EventAggregator.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "Quarrowe.Common.UpdateScheduler/Scheduler.h"
#include "Scripts/Game/Model/PassengerStation/IPassengerStationModel.h"
#include "Scripts/Game/Model/PassengerStation/PassengerStationCommands.h"
#include "Scripts/Game/Model/PassengerTrain/IPassengerTrainModel.h"
#include "Scripts/Game/Model/TrainRoute/TrainRouteModel.h"
#include "Scripts/Game/Model/Trainyard/Rails/RailPoint.h"
#include "Scripts/Game/Model/Trainyard/Rails/TrainyardUtils.h"
#include "Scripts/Game/Presentation/Camera/WorldCameraEvents.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"
#include "Scripts/Game/Presentation/Managers/TrainBuilderManager.h"
#include "Scripts/Game/Presentation/TrainAI/Station/TrainyardStation.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardTrainData/TrainMarkerManager.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardTrainData/TrainyardNavigationManager.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardTrainData/TrainyardTrain.h"
#include "System/String.h"

namespace Game::Presentation::Trainyard {

using Model::Train::AIConvoyData;
using Model::Train::VehicleState;
using Model::Trainyard::RailPointCategoryEnum;
using Model::Trainyard::RailPointTypeEnum;
using ScheduledUpdate = Quarrowe::Common::UpdateScheduler::ScheduledUpdate;
using ParkToDepotEvent = Model::PassengerTrain::PassengerTrainModelEvents::PassengerTrainParkToDepotEvent;

namespace {

const Model::Identifiers::PassengerTrainReferenceId* ReferenceOf(const TrainyardTrain& train) {
    return train.PassengerTrainData ? &train.PassengerTrainData->Reference : nullptr;
}

bool Carries(const TrainyardTrain& train, const Model::Identifiers::PassengerTrainReferenceId& reference) {
    const auto* own = ReferenceOf(train);
    return own != nullptr && *own == reference;
}

} // namespace

TrainyardPassengerTrainManager::TrainyardPassengerTrainManager(TrainAI::TrainyardStation& station,
                                                               const PresentationServices& services,
                                                               Managers::TrainBuilderManager& trainBuilder)
    : _station(station), _services(services), _trainBuilder(trainBuilder),
      _passengerTrainModel(services.PassengerTrainModel), _trainRouteModel(services.TrainRouteModel) {
    auto& bus = Require(_services.EventAggregator);
    using Quarrowe::Common::MakeHandler;
    bus.Register<ParkToDepotEvent>(MakeHandler<&TrainyardPassengerTrainManager::PassengerTrainParkToDepot>(this), 0);
    bus.Register<TrainyardPassengerTrainEvents::TrainBuildEvent>(
        MakeHandler<&TrainyardPassengerTrainManager::OnPassengerTrainBuild>(this), 0);
    bus.Register<TrainyardPassengerTrainEvents::TrainArrivedAtStationEvent>(
        MakeHandler<&TrainyardPassengerTrainManager::OnTrainArrivedAtStation>(this), 0);
    bus.Register<TrainyardPassengerTrainEvents::TrainArrivedAtUnloadPointEvent>(
        MakeHandler<&TrainyardPassengerTrainManager::OnTrainArrivedAtUnloadPointEvent>(this), 0);

    PrepareTrainAtTheStation();
    SpawnTrainsAtUnloadPoints();
    CheckTrainsToSpawnAtStart();

    Require(_services.Scheduler)
        .Schedule(ScheduledUpdate::Bind<&TrainyardPassengerTrainManager::SpawnAndDespawnTrains>(this),
                  CheckPeriodSeconds, CheckPeriodSeconds);
}

TrainyardPassengerTrainManager::~TrainyardPassengerTrainManager() {
    try {
        Dispose();
    } catch (...) {
        // A bus or scheduler that is gone holds nothing of this manager.
    }
}

void TrainyardPassengerTrainManager::Dispose() {
    if (_disposed) return;
    _disposed = true;
    if (auto* scheduler = _services.Scheduler) {
        scheduler->Unschedule(ScheduledUpdate::Bind<&TrainyardPassengerTrainManager::SpawnAndDespawnTrains>(this));
    }
    auto* bus = _services.EventAggregator;
    if (bus == nullptr) return;
    using Quarrowe::Common::MakeHandler;
    bus->Unregister<ParkToDepotEvent>(MakeHandler<&TrainyardPassengerTrainManager::PassengerTrainParkToDepot>(this));
    bus->Unregister<TrainyardPassengerTrainEvents::TrainBuildEvent>(
        MakeHandler<&TrainyardPassengerTrainManager::OnPassengerTrainBuild>(this));
    bus->Unregister<TrainyardPassengerTrainEvents::TrainArrivedAtStationEvent>(
        MakeHandler<&TrainyardPassengerTrainManager::OnTrainArrivedAtStation>(this));
    bus->Unregister<TrainyardPassengerTrainEvents::TrainArrivedAtUnloadPointEvent>(
        MakeHandler<&TrainyardPassengerTrainManager::OnTrainArrivedAtUnloadPointEvent>(this));
}

void TrainyardPassengerTrainManager::OnFrameUpdate(float deltaTime, bool outOfFocus) {
    for (std::size_t i = _spawnedTrains.size(); i-- > 0;) {
        if (i >= _spawnedTrains.size()) continue;
        if (TrainyardTrain* train = _spawnedTrains[i].Get()) train->OnFrameUpdate(deltaTime, outOfFocus);
    }
}

// ---- Queries ----------------------------------------------------------------------------------------

bool TrainyardPassengerTrainManager::IsTrainWaitingForRail(const PassengerTrainReferenceId& reference) const {
    return std::any_of(_trainToSpawnAtStart.begin(), _trainToSpawnAtStart.end(), [&](const auto& entry) {
        const TrainyardTrain* train = entry.Get();
        return train != nullptr && Carries(*train, reference);
    });
}

bool TrainyardPassengerTrainManager::IsTrainArrivingOnStation(const PassengerTrainReferenceId& reference) const {
    return HasSpawnedTrain(reference);
}

bool TrainyardPassengerTrainManager::IsTrainAtUnloadPoint(const PassengerTrainReferenceId& reference) const {
    const auto* station = _services.PassengerStationModel;
    return station != nullptr && station->GetPassengerRailIdByReference(reference).has_value();
}

TrainyardTrain* TrainyardPassengerTrainManager::GetTrainByReference(const PassengerTrainReferenceId& reference) const {
    for (const auto& entry : _spawnedTrains) {
        TrainyardTrain* train = entry.Get();
        if (train != nullptr && Carries(*train, reference)) return train;
    }
    return nullptr;
}

bool TrainyardPassengerTrainManager::HasSpawnedTrain(const PassengerTrainReferenceId& reference) const {
    return GetTrainByReference(reference) != nullptr;
}

void TrainyardPassengerTrainManager::Remove(TrainList& list, const TrainyardTrain* train) {
    list.erase(std::remove_if(list.begin(), list.end(), [train](const auto& entry) { return entry.Get() == train; }),
               list.end());
}

// ---- Restoring the trains at the station ------------------------------------------------------------

void TrainyardPassengerTrainManager::PrepareTrainAtTheStation() {
    if (_passengerTrainModel == nullptr || _trainRouteModel == nullptr) return;
    std::vector<PassengerTrainData> candidates;
    for (const auto& train : _passengerTrainModel->GetPassengerTrainsInUse()) {
        if (_trainRouteModel->TrainIsAtTheStation(train.Reference)) candidates.push_back(train);
    }
    TrainAI::TrainyardRailsManager* rails = _station.RailsManager();
    std::vector<RailPoint*> freePoints;
    if (rails != nullptr) {
        freePoints =
            rails->GetUnoccupiedPointsOfTypeAndCategory(RailPointTypeEnum::Unload, RailPointCategoryEnum::Passenger)
                .value_or(std::vector<RailPoint*>{});
    }
    const auto* stationModel = _services.PassengerStationModel;
    std::vector<bool> handled(candidates.size(), false);
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const auto railId = stationModel != nullptr
                                ? stationModel->GetPassengerRailIdByReference(candidates[i].Reference)
                                : std::nullopt;
        if (!railId) continue;
        RailPoint* point = nullptr;
        if (!freePoints.empty() && rails != nullptr) {
            point = rails->GetUnloadPointByCraneRailId(*railId, RailPointCategoryEnum::Passenger);
            freePoints.erase(std::remove(freePoints.begin(), freePoints.end(), point), freePoints.end());
        }
        PrepareTrainInStation(candidates[i], point);
        handled[i] = true;
    }
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        if (handled[i]) continue;
        RailPoint* point = nullptr;
        if (!freePoints.empty()) {
            point = freePoints.front();
            freePoints.erase(freePoints.begin());
        }
        PrepareTrainInStation(candidates[i], point);
    }
}

void TrainyardPassengerTrainManager::PrepareTrainInStation(const PassengerTrainData& passengerTrain, RailPoint* point) {
    if (point == nullptr) {
        PrepareTrainToSpawnAtStartPoint(passengerTrain);
        return;
    }
    TrainyardTrain* train = CreateTrainWithPassengerTrainData(passengerTrain);
    if (train == nullptr) return;
    AssignTrainToPassengerRail(*train, point);
    _trainToSpawnAtUnload.emplace_back(train);
}

TrainyardTrain* TrainyardPassengerTrainManager::CreateTrainWithPassengerTrainData(
    const PassengerTrainData& passengerTrain) {
    TrainyardTrain* train =
        _trainBuilder.CreateTrainFromTemplate(Engine::Ref<Engine::Transform>(_station.TrainsHolder()), false);
    if (train == nullptr) return nullptr;
    train->AddNavigationManagers(_station.RailsManager(), _station.PathfindingManager(), nullptr);
    train->SetPassengerTrainData(passengerTrain);
    return train;
}

void TrainyardPassengerTrainManager::PrepareTrainToSpawnAtStartPoint(const PassengerTrainData& passengerTrain) {
    if (IsTrainWaitingForRail(passengerTrain.Reference)) return;
    if (TrainyardTrain* train = CreateTrainWithPassengerTrainData(passengerTrain)) {
        _trainToSpawnAtStart.emplace_back(train);
    }
}

void TrainyardPassengerTrainManager::SpawnTrainsAtUnloadPoints() {
    std::vector<const TrainyardTrain*> spawned;
    for (const auto& entry : _trainToSpawnAtUnload) {
        TrainyardTrain* train = entry.Get();
        if (train == nullptr) continue;
        RailPoint* unloadPoint = train->UnloadPointToSpawnAt.Get();
        if (unloadPoint == nullptr) continue;
        train->AddNavigationManagers(_station.RailsManager(), _station.PathfindingManager(), nullptr);
        train->AddConvoyData(nullptr);
        AIConvoyData* convoy = train->ConvoyData();
        if (convoy == nullptr) continue;
        convoy->StartPositionPercentage = StartPositionAtUnload;
        train->SpawnTrainOnRailPath({unloadPoint}, VehicleState::WaitingForInstantiation, false);
        // Held from now on, not only once the vehicles have loaded: no check in between may send
        // another train to the same point.
        unloadPoint->OccupyBy(convoy->ConvoyHash);
        _spawnedTrains.emplace_back(train);
        spawned.push_back(train);
    }
    for (const TrainyardTrain* train : spawned) Remove(_trainToSpawnAtUnload, train);
}

// ---- Spawning at a start point ------------------------------------------------------------------------

TrainyardTrain* TrainyardPassengerTrainManager::SpawnTrainAtStart(TrainyardTrain* train) {
    if (train == nullptr) return nullptr;
    std::vector<RailPoint*> path;
    if (TrainAI::TrainyardRailsManager* rails = _station.RailsManager()) {
        path = rails->GetStartToUnloadRailPoints(RailPointCategoryEnum::Passenger);
    }
    if (path.size() <= 1 || std::find(path.begin(), path.end(), nullptr) != path.end()) return nullptr;
    if (const auto* reference = ReferenceOf(*train); reference != nullptr && HasSpawnedTrain(*reference)) {
        return nullptr;
    }
    AIConvoyData* convoy = train->ConvoyData();
    if (convoy == nullptr) return nullptr;
    convoy->StartPositionPercentage = StartPositionAtStart;
    train->SpawnTrainOnRailPath(path, VehicleState::WaitingForInstantiation, true);
    _spawnedTrains.emplace_back(train);
    return train;
}

void TrainyardPassengerTrainManager::SpawnAndDespawnTrains() {
    CheckTrainsToSpawnAtStart();
    CheckTrainsToRemove();
}

void TrainyardPassengerTrainManager::CheckTrainsToSpawnAtStart() {
    for (std::size_t i = 0; i < _trainToSpawnAtStart.size(); ++i) {
        TrainyardTrain* train = _trainToSpawnAtStart[i].Get();
        if (train == nullptr) {
            _trainToSpawnAtStart.erase(_trainToSpawnAtStart.begin() + static_cast<std::ptrdiff_t>(i));
            --i;
            continue;
        }
        const auto* reference = ReferenceOf(*train);
        if (reference != nullptr && HasSpawnedTrain(*reference)) continue;
        if (SpawnTrainAtStart(train) == nullptr) continue;
        _trainToSpawnAtStart.erase(_trainToSpawnAtStart.begin() + static_cast<std::ptrdiff_t>(i));
        --i;
        Require(_services.EventAggregator)
            .Trigger(TrainyardPassengerTrainEvents::TrainSpawnedAtStationEvent{
                train, reference != nullptr ? *reference : PassengerTrainReferenceId{}});
        if (AIConvoyData* convoy = train->ConvoyData()) {
            convoy->CurrentSpeed =
                convoy->IsSpedUp ? Model::Trainyard::TrainyardUtils::SPEED_UP_SPEED : convoy->MaxSpeed;
        }
    }
}

void TrainyardPassengerTrainManager::CheckTrainsToRemove() {
    _trainsToRemove.clear();
    for (const auto& entry : _spawnedTrains) {
        const TrainyardTrain* train = entry.Get();
        const TrainyardNavigationManager* navigation = train != nullptr ? train->NavigationManager() : nullptr;
        if (navigation != nullptr && navigation->TrainIsAtTheEnd()) _trainsToRemove.push_back(entry);
    }
    _spawnedTrains.erase(std::remove_if(_spawnedTrains.begin(), _spawnedTrains.end(),
                                        [](const auto& entry) { return entry.Get() == nullptr; }),
                         _spawnedTrains.end());
    for (const auto& entry : _trainsToRemove) {
        TrainyardTrain* train = entry.Get();
        if (train == nullptr) continue;
        Remove(_spawnedTrains, train);
        if (TrainyardNavigationManager* navigation = train->NavigationManager()) navigation->FreeDestinationPoint();
        const auto* reference = ReferenceOf(*train);
        Require(_services.EventAggregator)
            .Trigger(TrainyardPassengerTrainEvents::TrainDespawnedFromStationEvent{
                train, reference != nullptr ? *reference : PassengerTrainReferenceId{}});
        _trainBuilder.DestroyTrain(train);
    }
    _trainsToRemove.clear();
}

// ---- Handlers -------------------------------------------------------------------------------------------

void TrainyardPassengerTrainManager::OnTrainArrivedAtStation(
    const TrainyardPassengerTrainEvents::TrainArrivedAtStationEvent& evt) {
    if (_passengerTrainModel == nullptr) return;
    const PassengerTrainReferenceId& reference = evt.RouteData.TrainReference.PassengerTrainReferenceId();
    // An arrived passenger train is on its job, so it is among those in use.
    for (const auto& train : _passengerTrainModel->GetPassengerTrainsInUse()) {
        if (train.Reference == reference) {
            PrepareTrainToSpawnAtStartPoint(train);
            return;
        }
    }
}

void TrainyardPassengerTrainManager::OnTrainArrivedAtUnloadPointEvent(
    const TrainyardPassengerTrainEvents::TrainArrivedAtUnloadPointEvent& evt) {
    if (evt.Train == nullptr || evt.UnloadPoint == nullptr) return;
    Require(_services.EventAggregator)
        .Trigger(Camera::WorldCameraEvents::CameraStopFollowEvent{
            Engine::Ref<Engine::Transform>(evt.Train->LeadingVehicleTransform())});
    AssignTrainToPassengerRail(*evt.Train, evt.UnloadPoint);
}

void TrainyardPassengerTrainManager::AssignTrainToPassengerRail(TrainyardTrain& train, RailPoint* unloadRailPoint) {
    if (unloadRailPoint == nullptr) return;
    if (unloadRailPoint->RailPointCategory == RailPointCategoryEnum::Fuel) return;
    if (unloadRailPoint->RailPointType != RailPointTypeEnum::Unload) return;
    const AIConvoyData* convoy = train.ConvoyData();
    const std::string hash = convoy != nullptr ? convoy->ConvoyHash : std::string();
    if (unloadRailPoint->IsOccupied() && !unloadRailPoint->IsOccupiedBy(hash)) return;
    if (!train.IsLocomotiveOnPoint(unloadRailPoint)) {
        Model::PassengerStation::PassengerStationReserveRailInput input;
        input.RailId = Model::Identifiers::RailId(unloadRailPoint->RailId);
        if (const auto* reference = ReferenceOf(train)) input.PassengerTrainReference = *reference;
        input.TrainJobData = train.GetTrainJobData();
        input.RailPoint = Model::Locomotive::RailPointReference(unloadRailPoint);
        Require(_services.CommandProcessor).Process(input);
    }
    train.UnloadPointToSpawnAt = Engine::Ref<RailPoint>(unloadRailPoint);
}

void TrainyardPassengerTrainManager::OnPassengerTrainBuild(const TrainyardPassengerTrainEvents::TrainBuildEvent& evt) {
    if (evt.Train != nullptr) _spawnedTrains.emplace_back(evt.Train);
}

void TrainyardPassengerTrainManager::PassengerTrainParkToDepot(const ParkToDepotEvent& evt) {
    TrainyardTrain* train = GetTrainByReference(evt.PassengerTrainReferenceId);
    if (train == nullptr) {
        Log::Error(System::String::Format("TrainYardStation.PassengerTrainParkToDepot: Train not found! "
                                          "PassengerTrainReferenceId:{0}",
                                          evt.PassengerTrainReferenceId.Id()),
                   LogTag);
        return;
    }
    if (TrainMarkerManager* markers = train->MarkerManager()) markers->DestroyOnStationMarker();
    AIConvoyData* convoy = train->ConvoyData();
    TrainyardNavigationManager* navigation = train->NavigationManager();
    if (convoy == nullptr || navigation == nullptr) return;
    convoy->SqueezeAtEnd = Model::Train::SqueezeAtEnd::Yes;
    convoy->StartPositionPercentage = 0.0f;
    convoy->ReverseAllVehicles();
    RailPoint* unloadPoint = navigation->GetUnloadPointOnPath();
    navigation->FreeRail();
    RailPoint* despawn = unloadPoint != nullptr ? unloadPoint->ConnectedActionRailPoint.Get() : nullptr;
    if (despawn == nullptr) {
        Log::Error("TrainYardStation.PassengerTrainParkToDepot: the unload point has no connected despawn point",
                   LogTag);
        return;
    }
    train->SpawnTrainOnRailPath({unloadPoint, despawn}, VehicleState::WaitingForInstantiation, true);
}

} // namespace Game::Presentation::Trainyard
