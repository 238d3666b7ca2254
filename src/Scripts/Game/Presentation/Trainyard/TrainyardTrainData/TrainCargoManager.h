#pragma once
// The loading and unloading of one trainyard train. So far it keeps only the state the train asks
// about: no phase runs, so the train is never loading, a spawned train has nothing to resume, and
// the convoy's wagons are not filled (a cargo convoy keeps its locomotive alone).
#include <memory>
#include <vector>

#include "Scripts/Game/Model/WagonDepot/WagonDepotSessionData.h"

namespace Definitions {
class WagonDefaultLevelDefinition;
}

namespace Game::Presentation::Trainyard {

class TrainyardTrain;

class TrainCargoManager {
public:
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
