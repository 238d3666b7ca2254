#pragma once
// The loading and unloading of one trainyard train: it fills the convoy's wagons with the train's
// cargo, and times and animates a cargo train's loading on its building rail. End times are on the
// server clock, waits on the scheduler. Unloading and resuming a phase after a restart are not
// built: a train is never unloading and a spawned train has nothing to resume.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Tween/Tween.h"
#include "Quarrowe.Common.UpdateScheduler/AnnonymousDisposable.h"
#include "Scripts/Game/Model/TrainCargo/TrainCargoSessionData.h"
#include "System/DateTime.h"

#include "Scripts/Game/Model/Train/AIConvoyData.h"
#include "Scripts/Game/Model/WagonDepot/WagonDepotSessionData.h"

namespace Definitions {
class WagonDefaultLevelDefinition;
}

namespace Game::Presentation::Trainyard {

class TrainyardTrain;

class TrainCargoManager {
public:
    // One wagon's share of a phase, in the order the wagons are handled.
    struct WagonTime {
        float Seconds = 0.0f;
        Game::Model::Train::IRailroadVehicle* Wagon = nullptr;
    };

    // The wagons whose load entry is above 0.
    static int LoadedWagonCount(const Game::Model::Train::AIConvoyData& convoy);
    // Each wagon from the front up to the first one loaded with less than 1 takes total over the
    // loaded wagons, rounded half to even (2.5 gives 2, 3.5 gives 4). Empty without a loaded wagon.
    static std::vector<WagonTime> CalculateLoadingWagonTimes(float total,
                                                             const Game::Model::Train::AIConvoyData& convoy);
    // From the last wagon to the first, each loaded with at least 1 takes total over the loaded
    // wagons that fit on the platform (at most platformMaximum), not rounded. Empty without a
    // loaded wagon or room on the platform.
    static std::vector<WagonTime> CalculateUnloadingWagonTimes(float total,
                                                               const Game::Model::Train::AIConvoyData& convoy,
                                                               int platformMaximum);

    // The train owns the manager and outlives it.
    explicit TrainCargoManager(TrainyardTrain* train) : _train(train) {}
    TrainCargoManager(const TrainCargoManager&) = delete;
    TrainCargoManager& operator=(const TrainCargoManager&) = delete;
    ~TrainCargoManager() { Dispose(); }

    // Stops the wagon animation and the scheduled end; nothing of the phase runs afterwards.
    void Dispose();
    // The crane times a cargo train's wagons on the rail with that id; loadingFinished runs when a
    // regular loading ends or is cut short. The train leaves when loading ends.
    void StartLoading(std::function<void()> loadingFinished, std::string railId);
    bool IsTrainLoading() const noexcept { return _loadingTimerIsActive; }
    bool IsTrainUnloading() const noexcept { return _unloadTimerIsActive; }
    // Ends a running loading at once: every loaded wagon fills and the train leaves.
    void SpeedUpLoading();
    void OnLoadingEnded();
    // Whether a train spawned at its unload point has no phase left to resume.
    bool IsTrainCargoProcessFinished() const noexcept { return true; }
    // Fills the convoy's wagon data: the advanced wagons first, then basic wagons up to the
    // locomotive's power or the platform, whichever is less, each holding its share of the cargo.
    void DistributeCargoToWagons(const std::shared_ptr<const ::Definitions::WagonDefaultLevelDefinition>& basicWagon,
                                 const std::vector<Game::Model::WagonDepot::WagonData>& advancedWagons,
                                 int cargoToLoad);
    // The cargo record's amount; 0 without one (or without a cargo model).
    int GetRemainingCargoCapacity();

private:
    const Game::Model::TrainCargo::TrainCargoData* ReadTrainCargoData();
    int Power() const;
    int CraneTimeForPower() const;
    void StartLoadingAnimation(std::vector<WagonTime> list);
    void StartLoadTimer(float seconds, const std::string& material);
    void OnTrainLoadingAnimationEnded();
    void KillWagonTween();

    TrainyardTrain* _train;
    std::optional<Engine::Tween> _manipulationWagonTween;
    Quarrowe::Common::UpdateScheduler::AnnonymousDisposablePtr _regularLoadingScheduler;
    std::optional<Game::Model::TrainCargo::TrainCargoData> _trainCargoData;
    bool _unloadTimerIsActive = false;
    bool _loadingTimerIsActive = false;
    bool _trainUnloadTimerIsFinished = false;
    std::string _loadingRailId;
    std::function<void()> _loadingFinishedCallback;
    System::DateTime _wagonAnimFinishedTime;
};

} // namespace Game::Presentation::Trainyard
