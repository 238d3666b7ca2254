#pragma once
// The loading and unloading of one trainyard train. So far it keeps only the state the train asks
// about and times the wagons of a phase: no phase runs, so the train is never loading, a spawned
// train has nothing to resume, and the convoy's wagons are not filled (a cargo convoy keeps its
// locomotive alone).
#include <memory>
#include <vector>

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

    // The train owns the manager.
    explicit TrainCargoManager(TrainyardTrain* train) : _train(train) {}

    void Dispose() { _loadingTimerIsActive = false; }
    bool IsTrainLoading() const noexcept { return _loadingTimerIsActive; }
    bool IsTrainUnloading() const noexcept { return _unloadTimerIsActive; }
    // Ends a running loading at once; nothing while none runs.
    void SpeedUpLoading() { _loadingTimerIsActive = false; }
    void OnLoadingEnded() { _loadingTimerIsActive = false; }
    // Whether a train spawned at its unload point has no phase left to resume.
    bool IsTrainCargoProcessFinished() const noexcept { return true; }
    void DistributeCargoToWagons(const std::shared_ptr<const ::Definitions::WagonDefaultLevelDefinition>& basicWagon,
                                 const std::vector<Game::Model::WagonDepot::WagonData>& advancedWagons,
                                 int cargoToLoad) {
        (void)basicWagon;
        (void)advancedWagons;
        (void)cargoToLoad;
    }

private:
    TrainyardTrain* _train;
    bool _loadingTimerIsActive = false;
    bool _unloadTimerIsActive = false;
};

} // namespace Game::Presentation::Trainyard
