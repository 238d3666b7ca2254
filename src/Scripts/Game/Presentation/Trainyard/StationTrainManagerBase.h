#pragma once
// What the station's cargo and passenger train managers share: the start queue, the trains waiting
// to be put back on their unload rails, the spawned trains and their removal at the end of their
// path. A derived manager names its kind of train by the hooks below (called on Derived, no virtual
// calls):
//   static const Reference* ReferenceOf(const TrainyardTrain&)   the train's reference, or null
//   static constexpr RailPointCategoryEnum Category              the category of its rails
//   std::vector<Data> TrainsInUse() const                        empty without the model
//   std::optional<RailId> RailIdOf(const Reference&) const       the rail the model gives the train
//   void SetTrainData(TrainyardTrain&, const Data&)
//   void ReserveRail(TrainyardTrain&, RailPoint*)                the model's reservation command
//   void OnSpawnedAtStart(TrainyardTrain*, const Reference*)     after a queued train entered
//   void OnDespawning(TrainyardTrain*, const Reference*)         before a train at its end goes
//   void SpawnAndDespawnTrains()                                 the periodic check
// The station, its services and the train builder must outlive the manager.
#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Ref.h"
#include "Quarrowe.Common.Application/Events/EventAggregator.h"
#include "Quarrowe.Common.Application/Events/EventSubscriptions.h"
#include "Quarrowe.Common.UpdateScheduler/Scheduler.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/Train/AIConvoyData.h"
#include "Scripts/Game/Model/TrainRoute/TrainRouteModel.h"
#include "Scripts/Game/Model/Trainyard/Rails/RailPoint.h"
#include "Scripts/Game/Presentation/Camera/WorldCameraEvents.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"
#include "Scripts/Game/Presentation/Managers/TrainBuilderManager.h"
#include "Scripts/Game/Presentation/TrainAI/Management/TrainyardRailsManager.h"
#include "Scripts/Game/Presentation/TrainAI/Station/TrainyardStation.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardTrainData/TrainyardNavigationManager.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardTrainData/TrainyardTrain.h"

namespace Game::Presentation::Trainyard {

template <class Derived, class Reference, class Data>
class StationTrainManagerBase {
public:
    // For a manager whose services went with their context: it is done and touches nothing.
    void Abandon() noexcept { _disposed = true; }
    using RailPoint = Model::Trainyard::RailPoint;
    using TrainList = std::vector<Engine::Ref<TrainyardTrain>>;
    static constexpr const char* LogTag = "TrainyardStation";
    static constexpr float StartPositionAtStart = 0.01f;
    static constexpr float StartPositionAtUnload = 1.0f;
    static constexpr double CheckPeriodSeconds = 1.0;

    StationTrainManagerBase(const StationTrainManagerBase&) = delete;
    StationTrainManagerBase& operator=(const StationTrainManagerBase&) = delete;

    // Unregisters the handlers and cancels the periodic check; a second call does nothing.
    void Dispose() {
        if (_disposed) return;
        _disposed = true;
        if (auto* scheduler = _services.Scheduler) scheduler->Unschedule(PeriodicCheck());
        _subscriptions.Clear();
    }

    // Every spawned train, the last first, so that a train may leave the list during the pass.
    void OnFrameUpdate(float deltaTime, bool outOfFocus) {
        for (std::size_t i = _spawnedTrains.size(); i-- > 0;) {
            if (i >= _spawnedTrains.size()) continue;
            if (TrainyardTrain* train = _spawnedTrains[i].Get()) train->OnFrameUpdate(deltaTime, outOfFocus);
        }
    }
    // Whether a catch-up step would change nothing: every spawned train is at rest.
    bool IsAtRestOutOfFocus() const {
        for (const auto& entry : _spawnedTrains) {
            if (const TrainyardTrain* train = entry.Get(); train != nullptr && !train->IsAtRestOutOfFocus()) return false;
        }
        return true;
    }

    // The lists in order; a train destroyed by someone else reads as absent.
    const TrainList& TrainsToSpawnAtStart() const noexcept { return _trainsToSpawnAtStart; }
    const TrainList& SpawnedTrains() const noexcept { return _spawnedTrains; }

protected:
    using AIConvoyData = Model::Train::AIConvoyData;
    using VehicleState = Model::Train::VehicleState;
    using RailPointTypeEnum = Model::Trainyard::RailPointTypeEnum;

    StationTrainManagerBase(TrainAI::TrainyardStation& station, const PresentationServices& services,
                            Managers::TrainBuilderManager& trainBuilder)
        : _station(station), _services(services), _trainBuilder(trainBuilder) {}
    ~StationTrainManagerBase() = default;

    Derived& Self() { return static_cast<Derived&>(*this); }

    // Heard until Dispose (or the manager's end).
    template <auto Method>
    void Subscribe() {
        _subscriptions.Add<Method>(Require(_services.EventAggregator), &Self());
    }
    void SchedulePeriodicCheck(double dueTime) {
        Require(_services.Scheduler).Schedule(PeriodicCheck(), dueTime, CheckPeriodSeconds);
    }
    // From a destructor: a scheduler that is gone holds nothing of the manager.
    void DisposeQuietly() noexcept {
        try {
            Dispose();
        } catch (...) {
        }
    }

    static bool Carries(const TrainyardTrain& train, const Reference& reference) {
        const Reference* own = Derived::ReferenceOf(train);
        return own != nullptr && *own == reference;
    }

    static void Remove(TrainList& list, const TrainyardTrain* train) {
        list.erase(std::remove_if(list.begin(), list.end(), [train](const auto& entry) { return entry.Get() == train; }),
                   list.end());
    }

    bool IsWaitingForRail(const Reference& reference) const {
        return std::any_of(_trainsToSpawnAtStart.begin(), _trainsToSpawnAtStart.end(), [&](const auto& entry) {
            const TrainyardTrain* train = entry.Get();
            return train != nullptr && Carries(*train, reference);
        });
    }

    // The first spawned train with the reference, or null.
    TrainyardTrain* FindSpawned(const Reference& reference) const {
        for (const auto& entry : _spawnedTrains) {
            TrainyardTrain* train = entry.Get();
            if (train != nullptr && Carries(*train, reference)) return train;
        }
        return nullptr;
    }

    bool HasSpawnedTrain(const Reference& reference) const { return FindSpawned(reference) != nullptr; }

    // ---- Restoring the trains at the station ----------------------------------------------------

    // The trains the route model holds at the station: first those whose rail the model names (on
    // that rail's unload point while free points remain), then the others on the free points in
    // order; a train left without a point queues at the start.
    void PrepareTrainAtTheStation() {
        if (_services.TrainRouteModel == nullptr) return;
        std::vector<Data> candidates;
        for (const auto& train : Self().TrainsInUse()) {
            if (_services.TrainRouteModel->TrainIsAtTheStation(train.Reference)) candidates.push_back(train);
        }
        TrainAI::TrainyardRailsManager* rails = _station.RailsManager();
        std::vector<RailPoint*> freePoints;
        if (rails != nullptr) {
            freePoints = rails->GetUnoccupiedPointsOfTypeAndCategory(RailPointTypeEnum::Unload, Derived::Category)
                             .value_or(std::vector<RailPoint*>{});
        }
        std::vector<bool> handled(candidates.size(), false);
        for (std::size_t i = 0; i < candidates.size(); ++i) {
            const std::optional<Model::Identifiers::RailId> railId = Self().RailIdOf(candidates[i].Reference);
            if (!railId) continue;
            RailPoint* point = nullptr;
            if (!freePoints.empty() && rails != nullptr) {
                point = rails->GetUnloadPointByCraneRailId(*railId, Derived::Category);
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

    void PrepareTrainInStation(const Data& data, RailPoint* point) {
        if (point == nullptr) {
            PrepareTrainToSpawnAtStartPoint(data);
            return;
        }
        TrainyardTrain* train = CreateTrainWithData(data);
        if (train == nullptr) return;
        AssignTrainToUnloadRail(*train, point);
        _trainsToSpawnAtUnload.emplace_back(train);
    }

    TrainyardTrain* CreateTrainWithData(const Data& data) {
        TrainyardTrain* train =
            _trainBuilder.CreateTrainFromTemplate(Engine::Ref<Engine::Transform>(_station.TrainsHolder()), false);
        if (train == nullptr) return nullptr;
        train->AddNavigationManagers(_station.RailsManager(), _station.PathfindingManager(), nullptr);
        Self().SetTrainData(*train, data);
        return train;
    }

    void PrepareTrainToSpawnAtStartPoint(const Data& data) {
        if (IsWaitingForRail(data.Reference)) return;
        if (TrainyardTrain* train = CreateTrainWithData(data)) _trainsToSpawnAtStart.emplace_back(train);
    }

    void SpawnTrainsAtUnloadPoints() {
        std::vector<const TrainyardTrain*> spawned;
        for (const auto& entry : _trainsToSpawnAtUnload) {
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
        for (const TrainyardTrain* train : spawned) Remove(_trainsToSpawnAtUnload, train);
    }

    // ---- Spawning at a start point ----------------------------------------------------------------

    // Null when no path reaches a free unload point or a spawned train already carries the
    // train's reference (a train without one is never a duplicate).
    TrainyardTrain* SpawnTrainAtStart(TrainyardTrain* train, const std::vector<RailPoint*>* forcedPath) {
        if (train == nullptr) return nullptr;
        std::vector<RailPoint*> path;
        if (forcedPath != nullptr) {
            path = *forcedPath;
        } else if (TrainAI::TrainyardRailsManager* rails = _station.RailsManager()) {
            path = rails->GetStartToUnloadRailPoints(Derived::Category);
        }
        if (path.size() <= 1 || std::find(path.begin(), path.end(), nullptr) != path.end()) return nullptr;
        if (const Reference* reference = Derived::ReferenceOf(*train);
            reference != nullptr && HasSpawnedTrain(*reference)) {
            return nullptr;
        }
        AIConvoyData* convoy = train->ConvoyData();
        if (convoy == nullptr) return nullptr;
        convoy->StartPositionPercentage = StartPositionAtStart;
        train->SpawnTrainOnRailPath(path, VehicleState::WaitingForInstantiation, true);
        _spawnedTrains.emplace_back(train);
        return train;
    }

    void CheckTrainsToSpawnAtStart() {
        for (std::size_t i = 0; i < _trainsToSpawnAtStart.size(); ++i) {
            TrainyardTrain* train = _trainsToSpawnAtStart[i].Get();
            if (train == nullptr) {
                // Destroyed by someone else: nothing of it is left to spawn.
                _trainsToSpawnAtStart.erase(_trainsToSpawnAtStart.begin() + static_cast<std::ptrdiff_t>(i));
                --i;
                continue;
            }
            const Reference* reference = Derived::ReferenceOf(*train);
            if (reference != nullptr && HasSpawnedTrain(*reference)) continue;
            if (SpawnTrainAtStart(train, nullptr) == nullptr) continue;
            _trainsToSpawnAtStart.erase(_trainsToSpawnAtStart.begin() + static_cast<std::ptrdiff_t>(i));
            --i;
            Self().OnSpawnedAtStart(train, reference);
        }
    }

    void CheckTrainsToRemove() {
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
            Self().OnDespawning(train, Derived::ReferenceOf(*train));
            _trainBuilder.DestroyTrain(train);
        }
        _trainsToRemove.clear();
    }

    // ---- Rails ------------------------------------------------------------------------------------

    // Only an unload point of the train's own (free or held by its convoy) is taken; the model
    // reserves the rail unless the locomotive already stands on the point.
    void AssignTrainToUnloadRail(TrainyardTrain& train, RailPoint* unloadRailPoint) {
        if (unloadRailPoint == nullptr) return;
        if (unloadRailPoint->RailPointCategory == Model::Trainyard::RailPointCategoryEnum::Fuel) return;
        if (unloadRailPoint->RailPointType != RailPointTypeEnum::Unload) return;
        const AIConvoyData* convoy = train.ConvoyData();
        const std::string hash = convoy != nullptr ? convoy->ConvoyHash : std::string();
        if (unloadRailPoint->IsOccupied() && !unloadRailPoint->IsOccupiedBy(hash)) return;
        if (!train.IsLocomotiveOnPoint(unloadRailPoint)) Self().ReserveRail(train, unloadRailPoint);
        train.UnloadPointToSpawnAt = Engine::Ref<RailPoint>(unloadRailPoint);
    }

    void StopCameraFollow(const TrainyardTrain& train) {
        Require(_services.EventAggregator)
            .Trigger(std::make_shared<Camera::WorldCameraEvents::CameraStopFollowEvent>(
                Engine::Ref<Engine::Transform>(train.LeadingVehicleTransform())));
    }

    TrainAI::TrainyardStation& _station;
    const PresentationServices& _services;
    Managers::TrainBuilderManager& _trainBuilder;
    TrainList _trainsToSpawnAtStart;
    TrainList _trainsToSpawnAtUnload;
    TrainList _spawnedTrains;
    TrainList _trainsToRemove;
    bool _disposed = false;

private:
    Quarrowe::Common::UpdateScheduler::ScheduledUpdate PeriodicCheck() {
        return Quarrowe::Common::UpdateScheduler::ScheduledUpdate::template Bind<&Derived::SpawnAndDespawnTrains>(
            &Self());
    }

    Quarrowe::Common::EventSubscriptions _subscriptions;
};

} // namespace Game::Presentation::Trainyard
