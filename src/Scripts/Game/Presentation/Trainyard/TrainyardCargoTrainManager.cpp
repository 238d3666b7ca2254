#include "Scripts/Game/Presentation/Trainyard/TrainyardCargoTrainManager.h"

#include <algorithm>

#include "Quarrowe.Common.Application/Commands/CommandProcessor.h"
#include "Quarrowe.Common.Application/Events/EventAggregator.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "Quarrowe.Common.UpdateScheduler/Scheduler.h"
#include "Scripts/Game/Model/CargoCrane/CargoCraneCommands.h"
#include "Scripts/Game/Model/CargoCrane/ICargoCraneModel.h"
#include "Scripts/Game/Model/Locomotive/LocomotiveModel.h"
#include "Scripts/Game/Model/TrainCargo/TrainCargoModel.h"
#include "Scripts/Game/Model/TrainRoute/TrainRouteModel.h"
#include "Scripts/Game/Model/Trainyard/Rails/RailPoint.h"
#include "Scripts/Game/Model/Trainyard/Rails/TrainyardUtils.h"
#include "Scripts/Game/Presentation/Camera/WorldCameraEvents.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"
#include "Scripts/Game/Presentation/Managers/TrainBuilderManager.h"
#include "Scripts/Game/Presentation/Managers/TrainyardManager.h"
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

namespace {

// The train's locomotive reference; null for a train without locomotive data.
const Model::Identifiers::LocomotiveReferenceId* ReferenceOf(const TrainyardTrain& train) {
    return train.LocomotiveData ? &train.LocomotiveData->Reference : nullptr;
}

bool Carries(const TrainyardTrain& train, const Model::Identifiers::LocomotiveReferenceId& reference) {
    const auto* own = ReferenceOf(train);
    return own != nullptr && *own == reference;
}

} // namespace

TrainyardCargoTrainManager::TrainyardCargoTrainManager(TrainAI::TrainyardStation& station,
                                                       const PresentationServices& services,
                                                       Managers::TrainBuilderManager& trainBuilder,
                                                       Managers::TrainyardManager& trainyard)
    : _station(station), _services(services), _trainBuilder(trainBuilder), _trainyard(trainyard),
      _locomotiveModel(services.LocomotiveModel), _trainRouteModel(services.TrainRouteModel) {
    auto& bus = Require(_services.EventAggregator);
    using Quarrowe::Common::MakeHandler;
    bus.Register<Model::Locomotive::LocomotiveModelEvents::CargoTrainDisassembleEvent>(
        MakeHandler<&TrainyardCargoTrainManager::OnTrainDetach>(this), 0);
    bus.Register<TrainyardCargoTrainEvents::TrainBuiltEvent>(
        MakeHandler<&TrainyardCargoTrainManager::OnTrainBuild>(this), 0);
    bus.Register<TrainyardCargoTrainEvents::LocomotiveUsedEvent>(
        MakeHandler<&TrainyardCargoTrainManager::OnTrainUsed>(this), 0);
    bus.Register<TrainyardCargoTrainEvents::TrainArrivedAtStationEvent>(
        MakeHandler<&TrainyardCargoTrainManager::OnTrainArrivedAtStation>(this), 0);
    bus.Register<TrainyardCargoTrainEvents::TrainArrivedAtUnloadPointEvent>(
        MakeHandler<&TrainyardCargoTrainManager::OnTrainArrivedAtUnloadPointEvent>(this), 0);
    bus.Register<WagonDepotTrainManagerEvents::WagonsArrivedAtCargoTeleport>(
        MakeHandler<&TrainyardCargoTrainManager::OnWagonsArrivedAtCargoSplit>(this), 0);
    bus.Register<TrainyardCargoTrainEvents::LocomotiveArrivedAtDespawnPointEvent>(
        MakeHandler<&TrainyardCargoTrainManager::OnLocomotiveArrivedAtDespawnPointEvent>(this), 0);

    PrepareTrainAtTheStation();
    SpawnTrainsAtUnloadPoints();
    SpawnTrainsAtStart();

    Require(_services.Scheduler)
        .Schedule(ScheduledUpdate::Bind<&TrainyardCargoTrainManager::SpawnAndDespawnTrains>(this), 0.0,
                  CheckPeriodSeconds);
    bus.Trigger(TrainyardCargoTrainEvents::TrainyardInitializedEvent{});
}

TrainyardCargoTrainManager::~TrainyardCargoTrainManager() {
    try {
        Dispose();
    } catch (...) {
        // A bus or scheduler that is gone holds nothing of this manager.
    }
}

void TrainyardCargoTrainManager::Dispose() {
    if (_disposed) return;
    _disposed = true;
    if (auto* scheduler = _services.Scheduler) {
        scheduler->Unschedule(ScheduledUpdate::Bind<&TrainyardCargoTrainManager::SpawnAndDespawnTrains>(this));
    }
    auto* bus = _services.EventAggregator;
    if (bus == nullptr) return;
    using Quarrowe::Common::MakeHandler;
    bus->Unregister<Model::Locomotive::LocomotiveModelEvents::CargoTrainDisassembleEvent>(
        MakeHandler<&TrainyardCargoTrainManager::OnTrainDetach>(this));
    bus->Unregister<TrainyardCargoTrainEvents::TrainBuiltEvent>(
        MakeHandler<&TrainyardCargoTrainManager::OnTrainBuild>(this));
    bus->Unregister<TrainyardCargoTrainEvents::LocomotiveUsedEvent>(
        MakeHandler<&TrainyardCargoTrainManager::OnTrainUsed>(this));
    bus->Unregister<TrainyardCargoTrainEvents::TrainArrivedAtStationEvent>(
        MakeHandler<&TrainyardCargoTrainManager::OnTrainArrivedAtStation>(this));
    bus->Unregister<TrainyardCargoTrainEvents::TrainArrivedAtUnloadPointEvent>(
        MakeHandler<&TrainyardCargoTrainManager::OnTrainArrivedAtUnloadPointEvent>(this));
    bus->Unregister<WagonDepotTrainManagerEvents::WagonsArrivedAtCargoTeleport>(
        MakeHandler<&TrainyardCargoTrainManager::OnWagonsArrivedAtCargoSplit>(this));
    bus->Unregister<TrainyardCargoTrainEvents::LocomotiveArrivedAtDespawnPointEvent>(
        MakeHandler<&TrainyardCargoTrainManager::OnLocomotiveArrivedAtDespawnPointEvent>(this));
}

void TrainyardCargoTrainManager::OnFrameUpdate(float deltaTime, bool outOfFocus) {
    for (std::size_t i = _spawnedTrains.size(); i-- > 0;) {
        if (i >= _spawnedTrains.size()) continue;
        if (TrainyardTrain* train = _spawnedTrains[i].Get()) train->OnFrameUpdate(deltaTime, outOfFocus);
    }
}

// ---- Queries ----------------------------------------------------------------------------------------

bool TrainyardCargoTrainManager::IsLocomotiveWaitingForRail(const LocomotiveReferenceId& reference) const {
    return std::any_of(_trainsToSpawnAtStart.begin(), _trainsToSpawnAtStart.end(), [&](const auto& entry) {
        const TrainyardTrain* train = entry.Get();
        return train != nullptr && Carries(*train, reference);
    });
}

bool TrainyardCargoTrainManager::IsLocomotiveArrivingOnStation(const LocomotiveReferenceId& reference) const {
    for (const auto& entry : _spawnedTrains) {
        const TrainyardTrain* train = entry.Get();
        if (train == nullptr || !Carries(*train, reference)) continue;
        const TrainyardNavigationManager* navigation = train->NavigationManager();
        const RailPoint* current = navigation != nullptr ? navigation->CurrentRailPoint() : nullptr;
        if (current != nullptr && current->RailPointType == RailPointTypeEnum::Unload) return true;
    }
    return false;
}

bool TrainyardCargoTrainManager::IsLocomotiveAtUnloadPoint(const LocomotiveReferenceId& reference) const {
    const auto* crane = _services.CargoCraneModel;
    return crane != nullptr && crane->IsLocomotiveOnUnloadPoint(reference);
}

bool TrainyardCargoTrainManager::IsLocomotiveWaitingForUnload(const LocomotiveReferenceId& reference) const {
    const auto* cargo = _services.TrainCargoModel;
    return cargo != nullptr && cargo->GetTrainCargoData(reference) != nullptr;
}

bool TrainyardCargoTrainManager::IsAnyTrainGoingToWagonDepot() const {
    return std::any_of(_spawnedTrains.begin(), _spawnedTrains.end(), [](const auto& entry) {
        const TrainyardTrain* train = entry.Get();
        const TrainyardNavigationManager* navigation = train != nullptr ? train->NavigationManager() : nullptr;
        return navigation != nullptr && navigation->IsTrainAtEndPointWithType(RailPointTypeEnum::CargoWagonTeleport);
    });
}

TrainyardTrain* TrainyardCargoTrainManager::GetLocomotiveByReference(const LocomotiveReferenceId& reference) const {
    for (const auto& entry : _spawnedTrains) {
        TrainyardTrain* train = entry.Get();
        if (train != nullptr && Carries(*train, reference)) return train;
    }
    return nullptr;
}

bool TrainyardCargoTrainManager::HasSpawnedTrain(const LocomotiveReferenceId& reference) const {
    return GetLocomotiveByReference(reference) != nullptr;
}

void TrainyardCargoTrainManager::Remove(TrainList& list, const TrainyardTrain* train) {
    list.erase(std::remove_if(list.begin(), list.end(), [train](const auto& entry) { return entry.Get() == train; }),
               list.end());
}

// ---- Restoring the trains at the station ------------------------------------------------------------

void TrainyardCargoTrainManager::PrepareTrainAtTheStation() {
    if (_locomotiveModel == nullptr || _trainRouteModel == nullptr) return;
    std::vector<Model::Locomotive::LocomotiveData> candidates;
    for (const auto& locomotive : _locomotiveModel->GetLocomotivesInUse()) {
        if (_trainRouteModel->TrainIsAtTheStation(locomotive.Reference)) candidates.push_back(locomotive);
    }
    TrainAI::TrainyardRailsManager* rails = _station.RailsManager();
    std::vector<RailPoint*> freePoints;
    if (rails != nullptr) {
        freePoints =
            rails->GetUnoccupiedPointsOfTypeAndCategory(RailPointTypeEnum::Unload, RailPointCategoryEnum::Cargo)
                .value_or(std::vector<RailPoint*>{});
    }
    const auto* crane = _services.CargoCraneModel;
    std::vector<bool> handled(candidates.size(), false);
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const auto railId =
            crane != nullptr ? crane->GetCargoRailIdByReferenceId(candidates[i].Reference) : std::nullopt;
        if (!railId) continue;
        RailPoint* point = nullptr;
        if (!freePoints.empty() && rails != nullptr) {
            point = rails->GetUnloadPointByCraneRailId(*railId, RailPointCategoryEnum::Cargo);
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

void TrainyardCargoTrainManager::PrepareTrainInStation(const Model::Locomotive::LocomotiveData& locomotive,
                                                       RailPoint* point) {
    if (point == nullptr) {
        PrepareTrainToSpawnAtStartPoint(locomotive);
        return;
    }
    TrainyardTrain* train = CreateTrainWithLocomotiveData(locomotive);
    if (train == nullptr) return;
    AssignTrainToCargoCrane(*train, point);
    _trainsToSpawnAtStation.emplace_back(train);
}

TrainyardTrain* TrainyardCargoTrainManager::CreateTrainWithLocomotiveData(
    const Model::Locomotive::LocomotiveData& locomotive) {
    TrainyardTrain* train =
        _trainBuilder.CreateTrainFromTemplate(Engine::Ref<Engine::Transform>(_station.TrainsHolder()), false);
    if (train == nullptr) return nullptr;
    train->AddNavigationManagers(_station.RailsManager(), _station.PathfindingManager(), nullptr);
    train->SetLocomotiveData(locomotive);
    return train;
}

void TrainyardCargoTrainManager::PrepareTrainToSpawnAtStartPoint(const Model::Locomotive::LocomotiveData& locomotive) {
    if (IsLocomotiveWaitingForRail(locomotive.Reference)) return;
    if (TrainyardTrain* train = CreateTrainWithLocomotiveData(locomotive)) _trainsToSpawnAtStart.emplace_back(train);
}

void TrainyardCargoTrainManager::SpawnTrainsAtUnloadPoints() {
    std::vector<const TrainyardTrain*> spawned;
    for (const auto& entry : _trainsToSpawnAtStation) {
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
    for (const TrainyardTrain* train : spawned) Remove(_trainsToSpawnAtStation, train);
}

void TrainyardCargoTrainManager::SpawnTrainsAtStart() {
    for (std::size_t i = 0; i < _trainsToSpawnAtStart.size(); ++i) {
        TrainyardTrain* train = _trainsToSpawnAtStart[i].Get();
        if (train == nullptr || SpawnTrainAtStart(train, nullptr) == nullptr) continue;
        _trainsToSpawnAtStart.erase(_trainsToSpawnAtStart.begin() + static_cast<std::ptrdiff_t>(i));
        --i;
    }
}

// ---- Spawning at a start point ------------------------------------------------------------------------

TrainyardTrain* TrainyardCargoTrainManager::SpawnTrainAtStart(TrainyardTrain* train,
                                                              const std::vector<RailPoint*>* forcedPath) {
    if (train == nullptr) return nullptr;
    std::vector<RailPoint*> path;
    if (forcedPath != nullptr) {
        path = *forcedPath;
    } else if (TrainAI::TrainyardRailsManager* rails = _station.RailsManager()) {
        path = rails->GetStartToUnloadRailPoints(RailPointCategoryEnum::Cargo);
    }
    if (path.size() <= 1 || std::find(path.begin(), path.end(), nullptr) != path.end()) return nullptr;
    // A train without locomotive data (a tutorial train) carries no reference and so no duplicate.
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

void TrainyardCargoTrainManager::AddSpawnTrainAtStart(TrainyardTrain* train,
                                                      const std::vector<RailPoint*>& railPointPath) {
    SpawnTrainAtStart(train, &railPointPath);
}

void TrainyardCargoTrainManager::SpawnAndDespawnTrains() {
    CheckTrainsToSpawnAtStart();
    CheckTrainsToRemove();
}

void TrainyardCargoTrainManager::CheckTrainsToSpawnAtStart() {
    for (std::size_t i = 0; i < _trainsToSpawnAtStart.size(); ++i) {
        TrainyardTrain* train = _trainsToSpawnAtStart[i].Get();
        if (train == nullptr) {
            // Destroyed by someone else: nothing of it is left to spawn.
            _trainsToSpawnAtStart.erase(_trainsToSpawnAtStart.begin() + static_cast<std::ptrdiff_t>(i));
            --i;
            continue;
        }
        const auto* reference = ReferenceOf(*train);
        if (reference != nullptr && HasSpawnedTrain(*reference)) continue;
        if (SpawnTrainAtStart(train, nullptr) == nullptr) continue;
        _trainsToSpawnAtStart.erase(_trainsToSpawnAtStart.begin() + static_cast<std::ptrdiff_t>(i));
        --i;
        Require(_services.EventAggregator)
            .Trigger(TrainyardCargoTrainEvents::TrainSpawnedAtStationEvent{
                train, reference != nullptr ? *reference : LocomotiveReferenceId{}});
        if (AIConvoyData* convoy = train->ConvoyData()) {
            convoy->InstantMaxSpeed = true;
            convoy->CurrentSpeed =
                convoy->IsSpedUp ? Model::Trainyard::TrainyardUtils::SPEED_UP_SPEED : convoy->MaxSpeed;
        }
    }
}

void TrainyardCargoTrainManager::CheckTrainsToRemove() {
    _trainsToRemove.clear();
    for (const auto& entry : _spawnedTrains) {
        const TrainyardTrain* train = entry.Get();
        const TrainyardNavigationManager* navigation = train != nullptr ? train->NavigationManager() : nullptr;
        if (navigation != nullptr && navigation->TrainIsAtTheEnd()) _trainsToRemove.push_back(entry);
    }
    // Trains destroyed by someone else leave the list too.
    _spawnedTrains.erase(std::remove_if(_spawnedTrains.begin(), _spawnedTrains.end(),
                                        [](const auto& entry) { return entry.Get() == nullptr; }),
                         _spawnedTrains.end());
    for (const auto& entry : _trainsToRemove) {
        TrainyardTrain* train = entry.Get();
        if (train == nullptr) continue;
        Remove(_spawnedTrains, train);
        if (TrainyardNavigationManager* navigation = train->NavigationManager()) navigation->FreeDestinationPoint();
        if (const auto* reference = ReferenceOf(*train)) {
            Require(_services.EventAggregator)
                .Trigger(TrainyardCargoTrainEvents::TrainDespawnedFromStationEvent{train, *reference});
        }
        _trainBuilder.DestroyTrain(train);
    }
    _trainsToRemove.clear();
}

// ---- Handlers -------------------------------------------------------------------------------------------

void TrainyardCargoTrainManager::OnTrainArrivedAtStation(
    const TrainyardCargoTrainEvents::TrainArrivedAtStationEvent& evt) {
    if (_locomotiveModel == nullptr) return;
    const auto* locomotive = _locomotiveModel->GetLocomotiveData(evt.RouteData.TrainReference.LocomotiveReferenceId());
    if (locomotive == nullptr) return;
    PrepareTrainToSpawnAtStartPoint(*locomotive);
}

void TrainyardCargoTrainManager::StopCameraFollow(const TrainyardTrain& train) {
    Require(_services.EventAggregator)
        .Trigger(Camera::WorldCameraEvents::CameraStopFollowEvent{
            Engine::Ref<Engine::Transform>(train.LeadingVehicleTransform())});
}

void TrainyardCargoTrainManager::OnTrainArrivedAtUnloadPointEvent(
    const TrainyardCargoTrainEvents::TrainArrivedAtUnloadPointEvent& evt) {
    if (evt.Train == nullptr || evt.UnloadPoint == nullptr) return;
    StopCameraFollow(*evt.Train);
    AssignTrainToCargoCrane(*evt.Train, evt.UnloadPoint);
}

void TrainyardCargoTrainManager::AssignTrainToCargoCrane(TrainyardTrain& train, RailPoint* unloadRailPoint) {
    if (unloadRailPoint == nullptr) return;
    if (unloadRailPoint->RailPointCategory == RailPointCategoryEnum::Fuel) return;
    if (unloadRailPoint->RailPointType != RailPointTypeEnum::Unload) return;
    const AIConvoyData* convoy = train.ConvoyData();
    const std::string hash = convoy != nullptr ? convoy->ConvoyHash : std::string();
    if (unloadRailPoint->IsOccupied() && !unloadRailPoint->IsOccupiedBy(hash)) return;
    if (!train.IsLocomotiveOnPoint(unloadRailPoint)) {
        Model::CargoCrane::CargoCraneReserveRailInput input;
        input.RailId = Model::Identifiers::RailId(unloadRailPoint->RailId);
        if (const auto* reference = ReferenceOf(train)) input.LocomotiveReference = *reference;
        input.JobData = train.GetTrainJobData();
        input.RailPoint = Model::Locomotive::RailPointReference(unloadRailPoint);
        Require(_services.CommandProcessor).Process(input);
    }
    train.UnloadPointToSpawnAt = Engine::Ref<RailPoint>(unloadRailPoint);
}

void TrainyardCargoTrainManager::OnTrainDetach(
    const Model::Locomotive::LocomotiveModelEvents::CargoTrainDisassembleEvent& evt) {
    TrainyardTrain* train = GetLocomotiveByReference(evt.LocomotiveReferenceId);
    if (train == nullptr) {
        Log::Error(
            System::String::Format(
                "TrainYardStation.OnTrainDisassemble: Train to disassemble not found!  LocomotiveReferenceId:{0}",
                evt.LocomotiveReferenceId.Id()),
            LogTag);
        return;
    }
    if (TrainMarkerManager* markers = train->MarkerManager()) markers->DestroyOnStationMarker();
    if (AIConvoyData* convoy = train->ConvoyData()) convoy->SetState(VehicleState::Disassembled);
    DetachLocomotiveFromWagons(*train);
}

void TrainyardCargoTrainManager::DetachLocomotiveFromWagons(TrainyardTrain& locomotiveTrain) {
    AIConvoyData* locomotiveConvoy = locomotiveTrain.ConvoyData();
    if (locomotiveConvoy == nullptr) return;
    TrainyardTrain* wagons =
        _trainyard.GetSeparatedWagonsFromLocomotive(*locomotiveConvoy, VehicleState::BuildingTrain);
    if (wagons != nullptr) {
        if (AIConvoyData* wagonConvoy = wagons->ConvoyData()) {
            wagonConvoy->ReverseVehiclesOrder();
            wagons->CreateTrainBehaviour();
            wagonConvoy->SetState(VehicleState::Disassembled);
            const auto shunter = std::make_shared<Model::Train::RailroadVehicleAssetData>(
                ShuntingLocomotiveAsset, Model::Train::RailroadVehicleTypeEnum::Locomotive, ShuntingLocomotiveAsset);
            Engine::Ref<TrainyardTrain> wagonsRef(wagons);
            Engine::Ref<TrainyardTrain> locomotiveRef(&locomotiveTrain);
            std::weak_ptr<int> lifetime = _lifetime;
            _trainyard.LoadAndAddVehicles(
                wagons->TrainBehaviour(), {shunter}, 0, VehicleState::Disassembled,
                [this, lifetime, wagonsRef, locomotiveRef] {
                    TrainyardTrain* wagonsTrain = wagonsRef.Get();
                    TrainyardTrain* locomotive = locomotiveRef.Get();
                    if (lifetime.expired() || _disposed || wagonsTrain == nullptr) return;
                    const TrainyardNavigationManager* navigation =
                        locomotive != nullptr ? locomotive->NavigationManager() : nullptr;
                    RailPoint* unloadPoint = navigation != nullptr ? navigation->GetUnloadPointOnPath() : nullptr;
                    AIConvoyData* wagonConvoy = wagonsTrain->ConvoyData();
                    RailPoint* teleport =
                        unloadPoint != nullptr ? unloadPoint->ConnectedActionRailPoint.Get() : nullptr;
                    if (teleport == nullptr || wagonConvoy == nullptr) return;
                    unloadPoint->OccupyBy(wagonConvoy->ConvoyHash);
                    wagonsTrain->SpawnTrainOnRailPath({unloadPoint, teleport}, VehicleState::WaitingForInstantiation,
                                                      true);
                    if (const AIConvoyData* locomotiveConvoy = locomotive->ConvoyData()) {
                        wagonConvoy->DistanceFromPathStart += locomotiveConvoy->ConvoyLength;
                    }
                    if (TrainyardNavigationManager* wagonNavigation = wagonsTrain->NavigationManager()) {
                        wagonNavigation->AutoUnoccupyPoints = false;
                    }
                    _spawnedTrains.emplace_back(wagonsTrain);
                });
        }
    }
    if (TrainyardNavigationManager* navigation = locomotiveTrain.NavigationManager()) {
        navigation->AddRailPointAndSendTrain(_station.LocomotiveDespawnPoint(), true);
    }
}

void TrainyardCargoTrainManager::OnLocomotiveArrivedAtDespawnPointEvent(
    const TrainyardCargoTrainEvents::LocomotiveArrivedAtDespawnPointEvent& evt) {
    TrainyardTrain* train = GetLocomotiveByReference(evt.LocomotiveReferenceId);
    if (train == nullptr) return;
    StopCameraFollow(*train);
    Remove(_spawnedTrains, train);
    const Model::Locomotive::LocomotiveData locomotive = *train->LocomotiveData;
    _trainBuilder.DestroyTrain(train);
    Require(_services.EventAggregator).Trigger(TrainyardCargoTrainEvents::LocomotiveDespawnedEvent{locomotive});
}

void TrainyardCargoTrainManager::OnWagonsArrivedAtCargoSplit(
    const WagonDepotTrainManagerEvents::WagonsArrivedAtCargoTeleport& evt) {
    // The wagon depot takes the object over: it is not destroyed here.
    Remove(_spawnedTrains, evt.Train);
}

void TrainyardCargoTrainManager::OnTrainBuild(const TrainyardCargoTrainEvents::TrainBuiltEvent& evt) {
    if (evt.Train == nullptr) return;
    if (const auto* reference = ReferenceOf(*evt.Train)) DeleteLocomotiveOnWayToDepot(*reference);
    _spawnedTrains.emplace_back(evt.Train);
}

void TrainyardCargoTrainManager::OnTrainUsed(const TrainyardCargoTrainEvents::LocomotiveUsedEvent& evt) {
    DeleteLocomotiveOnWayToDepot(evt.LocomotiveReferenceId);
}

void TrainyardCargoTrainManager::DeleteLocomotiveOnWayToDepot(const LocomotiveReferenceId& reference) {
    if (!reference.HasValue()) return;
    for (const auto& entry : _spawnedTrains) {
        TrainyardTrain* train = entry.Get();
        if (train == nullptr || !Carries(*train, reference)) continue;
        const TrainyardNavigationManager* navigation = train->NavigationManager();
        const auto& path = navigation != nullptr ? navigation->GetRailPath() : std::vector<RailPoint*>{};
        if (path.empty() || path.back() == nullptr ||
            path.back()->RailPointType != RailPointTypeEnum::LocomotiveDespawn) {
            continue;
        }
        Remove(_spawnedTrains, train);
        _trainBuilder.DestroyTrain(train);
        return;
    }
}

} // namespace Game::Presentation::Trainyard
