#pragma once
// The player's advanced wagons parked on the wagon depot's rails, one wagon category per rail: a
// fill 0.5 s after start, then a depot pass every second (first after 5 s) that lets one incoming
// wagon train through the gate, takes one finished train away, and starts at most one push or
// fetch by the shunting locomotive. The depot's work is serial: pushes and fetches wait while
// wagons drive in or a cargo train heads for the depot. Nothing is stored: every start fills the
// rails afresh from the wagon depot model.
//
// Every train this component makes is destroyed by it (or by the train builder on its behalf);
// the station calls OnFrameUpdate once it knows the manager.
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Scripts/Game/Model/Train/AIConvoyData.h"
#include "Scripts/Game/Model/Trainyard/Rails/RailPoint.h"
#include "Scripts/Game/Model/WagonDepot/WagonDepotEvents.h"
#include "Scripts/Game/Presentation/Trainyard/DepotTrainManagerBase.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardCargoTrainEvents.h"
#include "Scripts/Game/Presentation/Trainyard/WagonDepotTrainManagerEvents.h"

namespace Definitions {
class WagonCategoryDefinition;
}
namespace Game::Model::WagonDepot {
class IWagonDepotModel;
}

namespace Game::Presentation::Trainyard {

class TrainyardTrain;

class WagonDepotTrainManager
    : public Engine::Cloneable<WagonDepotTrainManager, DepotTrainManagerBase> {
public:
    using RailPoint = Model::Trainyard::RailPoint;
    using Category = std::shared_ptr<const ::Definitions::WagonCategoryDefinition>;
    using Vehicles = std::vector<std::shared_ptr<Model::Train::RailroadVehicleAssetData>>;
    static constexpr const char* ShuntingLocomotive = "l_alco_rs3";
    static constexpr float BlockedPointDistance = 21.0f;
    static constexpr float ShunterBlockedPointDistance = 20.0f;
    static constexpr int DefaultMaxWagonsOnRail = 10;
    static constexpr double FirstPassDelay = 5.0;
    static constexpr double PassPeriod = 1.0;
    static constexpr double InitialFillDelay = 0.5;

    // Set in the scene.
    Engine::Ref<RailPoint> WagonLocomotiveSpawnPoint;
    Engine::Ref<RailPoint> WagonLocomotiveCheckpoint;
    // In rail order: each rail's parking stop, whose connected point is the rail's entry.
    std::vector<Engine::Ref<RailPoint>> WagonDepotRailPoints;
    std::vector<Engine::Ref<RailPoint>> WagonLocomotiveDespawnPoints;
    bool ShowRailPoints = false;

    WagonDepotTrainManager() = default;
    // A copy takes the scene's fields, not the state.
    WagonDepotTrainManager(const WagonDepotTrainManager& other);
    WagonDepotTrainManager& operator=(const WagonDepotTrainManager&) = delete;
    ~WagonDepotTrainManager() override;

    // The services, managers, station and depot model to use instead of the context's; each must
    // outlive the component. Set before the component wakes.
    void Bind(const PresentationServices* services, Managers::TrainyardManager* trainyard,
              Managers::TrainBuilderManager* trainBuilder, TrainAI::TrainyardStation* station,
              const Model::WagonDepot::IWagonDepotModel* depotModel);

    void OnFrameUpdate(float deltaTime, bool outOfFocus);
    // Whether a catch-up step would change nothing: every train it steps is at rest.
    bool IsAtRestOutOfFocus() const;

    void InitialFill();
    void DepotPass();
    void OnDepotUpgraded(const Model::WagonDepot::WagonDepotEvents::WagonDepotUpgradedEvent& evt);
    void OnTrainBuilt(const TrainyardCargoTrainEvents::TrainBuiltEvent& evt);
    void OnWagonsArrivedAtCargoTeleport(const WagonDepotTrainManagerEvents::WagonsArrivedAtCargoTeleport& evt);
    void OnWagonsArrivedAtDepotSplit(const WagonDepotTrainManagerEvents::WagonsArrivedAtDepotSplit& evt);

    // The vehicles not shown yet of the category's advanced wagons, best first, at most the limit.
    Vehicles WagonsToShow(const ::Definitions::WagonCategoryDefinition& category) const;
    Category CategoryOf(const TrainyardTrain& train) const;

    // ---- State, for the scene's tools and tests ---------------------------------------------------
    int MaxWagonsOnRail() const noexcept { return _maxWagonsOnRail; }
    const std::vector<Engine::Ref<RailPoint>>& UnlockedRailPoints() const noexcept { return _unlockedRailPoints; }
    const std::vector<std::shared_ptr<Model::Train::AIConvoyData>>& WagonTrainsToSpawn() const noexcept {
        return _wagonTrainsToSpawn;
    }
    // The parked wagon train of the rail; null for none.
    TrainyardTrain* ParkedOn(const RailPoint* rail) const;
    const std::vector<std::pair<Engine::Ref<RailPoint>, Engine::Ref<TrainyardTrain>>>& WagonsParkedOnRails() const {
        return _wagonsParkedOnRails;
    }
    const std::vector<Engine::Ref<TrainyardTrain>>& SpawnedTrainsFromCargo() const noexcept {
        return _spawnedTrainsFromCargo;
    }
    TrainyardTrain* WagonsPushingOut() const { return _wagonsPushingOut.Get(); }
    TrainyardTrain* LocomotivePushingWagonsOut() const { return _locomotivePushingWagonsOut.Get(); }
    TrainyardTrain* TrainTakingWagonsFromRail() const { return _trainTakingWagonsFromRail.Get(); }
    const std::vector<Category>& PriorityCategoriesToPush() const noexcept { return _priorityWagonCategoriesToPush; }
    const std::vector<Category>& RotatingCategoriesToPush() const noexcept { return _rotatingWagonCategoriesToPush; }
    RailPoint* RailBeingEmptied() const { return _wagonsTakenFromRail ? _wagonsTakenFromRail->first.Get() : nullptr; }

    std::string TypeName() const override { return "WagonDepotTrainManager"; }
    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(WagonLocomotiveSpawnPoint);
        map(WagonLocomotiveCheckpoint);
        for (auto& point : WagonDepotRailPoints) map(point);
        for (auto& point : WagonLocomotiveDespawnPoints) map(point);
    }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void UnlockRails();
    std::shared_ptr<Model::Train::AIConvoyData> NewConvoy(Vehicles vehicles, std::shared_ptr<std::vector<float>> cargo,
                                                          const Model::Identifiers::MaterialId& material,
                                                          float startPosition, float blockedPointDistance) const;
    TrainyardTrain* NewTrain(std::shared_ptr<Model::Train::AIConvoyData> convoy) const;
    void ParkWagons(const ::Definitions::WagonCategoryDefinition& category, RailPoint* rail);
    void LetOneWagonTrainIn();
    void TakeAwayFinishedTrain();
    void PushOrFetch();
    RailPoint* FirstFreeRail() const;
    RailPoint* RandomRailOf(const Category& category) const;
    void PushCategory(const Category& category, RailPoint* rail);
    void FetchWagons(RailPoint* rail);
    void FinishPush(TrainyardTrain& train, RailPoint* rail);
    void FinishFetch(TrainyardTrain& shunter, RailPoint* rail);
    void QueueCategory(const Category& category);
    void QueueCategoryOf(const Model::Train::AIConvoyData& convoy);
    void AddToRotating(const Category& category);
    void RemovePriority(const Category& category);
    void DropParked(const RailPoint* rail);
    void Dispose(TrainyardTrain* train);

    const Model::WagonDepot::IWagonDepotModel* _wagonDepotModel = nullptr;
    std::vector<Engine::Ref<RailPoint>> _unlockedRailPoints;
    std::vector<std::shared_ptr<Model::Train::AIConvoyData>> _wagonTrainsToSpawn;
    std::vector<std::pair<Engine::Ref<RailPoint>, Engine::Ref<TrainyardTrain>>> _wagonsParkedOnRails;
    std::vector<Engine::Ref<TrainyardTrain>> _spawnedTrainsFromCargo;
    Engine::Ref<TrainyardTrain> _wagonsPushingOut;
    Engine::Ref<TrainyardTrain> _locomotivePushingWagonsOut;
    Engine::Ref<TrainyardTrain> _trainTakingWagonsFromRail;
    std::vector<Category> _priorityWagonCategoriesToPush;
    std::optional<std::pair<Engine::Ref<RailPoint>, Engine::Ref<TrainyardTrain>>> _wagonsTakenFromRail;
    std::vector<Category> _rotatingWagonCategoriesToPush;
    int _rotatingWagonCategoryToPushIndex = 0;
    int _maxWagonsOnRail = DefaultMaxWagonsOnRail;
};

} // namespace Game::Presentation::Trainyard
