#pragma once
// The loading and unloading of one trainyard train: it fills the convoy's wagons with the train's
// cargo, times and animates a train's loading on its building rail (a passenger train's by the
// passenger station, without wagons), hands an arrived cargo train's cargo to the warehouse and
// times the crane's unloading, and resumes either phase for a train spawned in the middle of it
// after a restart. End times are on the server clock, waits on the scheduler; when the game
// regains focus a phase whose end time has passed ends at once, any other is rescheduled for what
// is left.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Tween/Tween.h"
#include "Quarrowe.Common.UpdateScheduler/AnnonymousDisposable.h"
#include "Scripts/Game/Model/TrainCargo/TrainCargoSessionData.h"
#include "System/DateTime.h"

#include "Scripts/Game/Model/CargoCrane/CargoCraneRailData.h"
#include "Scripts/Game/Model/Train/AIConvoyData.h"
#include "Scripts/Game/Model/WagonDepot/WagonDepotSessionData.h"
#include "Scripts/Game/Other/GlobalGameEvents.h"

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

    // The train owns the manager and outlives it; the train passes the focus regains on.
    explicit TrainCargoManager(TrainyardTrain* train) : _train(train) {}
    TrainCargoManager(const TrainCargoManager&) = delete;
    TrainCargoManager& operator=(const TrainCargoManager&) = delete;
    ~TrainCargoManager() { Dispose(); }

    // Stops the wagon animation and the scheduled ends; nothing of the phase runs afterwards.
    void Dispose();
    // The crane times a cargo train's wagons on the rail with that id, the passenger station a
    // passenger train's passengers (the empty rail id); loadingFinished runs when a regular loading
    // ends or is cut short. The train leaves when loading ends.
    void StartLoading(std::function<void()> loadingFinished, std::string railId);
    bool IsTrainLoading() const noexcept { return _loadingTimerIsActive; }
    bool IsTrainUnloading() const noexcept { return _unloadTimerIsActive; }
    // Ends a running loading at once: every loaded wagon fills and the train leaves.
    void SpeedUpLoading();
    void OnLoadingEnded();
    bool IsTrainUnloadingFinished() const;
    bool IsInUnloadProcess() const;
    // Whether a cargo train spawned at its unload point has no phase left to resume; resumes the
    // unloading or loading it is in the middle of.
    bool IsTrainCargoProcessFinished();
    // A tap on an arrived cargo train: hands what fits of its cargo to the warehouse ("GUI171" when
    // not all of it fits) and starts the crane's unloading unless it ran already.
    void UnloadCargoToWarehouse();
    // The cargo record of the train's locomotive; none without one.
    std::optional<Game::Model::TrainCargo::TrainCargoData> GetTrainCargoData() const;
    // The job belongs to an event that is neither active nor in its expiration period.
    bool IsTrainFromEndedEvent(const Game::Model::Identifiers::JobId& jobId) const;
    void OnGameGainedFocus(const Game::Other::GlobalGameEvents::GameGainedFocusEvent& evt);
    // When the running phase ends (server clock); the zero date before any.
    System::DateTime WagonAnimFinishedTime() const noexcept { return _wagonAnimFinishedTime; }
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
    // 1 s for a sped-up locomotive, else the crane time for its power.
    int TotalCraneTime() const;
    int PlatformMaximum() const;
    std::string JobMaterial() const;
    void StartLoadingAnimation(std::vector<WagonTime> list);
    void StartLoadTimer(float seconds, const std::string& material);
    void OnTrainLoadingAnimationEnded();
    void KillWagonTween();
    bool UnloadTrainCargo();
    void ShowWarehouseFull();
    void StartUnloading();
    void StartUnloadingAnimation(std::vector<WagonTime> list);
    void StartUnloadTimer(float seconds);
    void OnTrainUnloadingAnimationFinished();
    // Whole seconds until the crane rail's LoadedAt; 0 without a rail record or train.
    int RemainingLoadTime() const;
    // Seconds until the crane rail's UnloadedAt (cargo), 0 or -1 by the passenger rail (passenger).
    double RemainingUnloadTime() const;
    const Game::Model::CargoCrane::CargoCraneTrainData* CraneRailTrain() const;
    bool ContinueUnloading();
    void ContinueLoading();
    void CompleteWagonAnimEarly();
    void ScheduleOnce(Quarrowe::Common::UpdateScheduler::AnnonymousDisposablePtr& handle, double seconds,
                      std::function<void()> callback);

    TrainyardTrain* _train;
    std::optional<Engine::Tween> _manipulationWagonTween;
    Quarrowe::Common::UpdateScheduler::AnnonymousDisposablePtr _regularLoadingScheduler;
    // The end of a resumed loading and the completion after a focus regain; neither runs the
    // loading-finished action.
    Quarrowe::Common::UpdateScheduler::AnnonymousDisposablePtr _resumedLoadingEnd;
    Quarrowe::Common::UpdateScheduler::AnnonymousDisposablePtr _focusCompletion;
    // The crane rail record last read, kept so that the train record read from it stays alive.
    mutable std::shared_ptr<const Game::Model::CargoCrane::CargoCraneRailData> _craneRail;
    std::optional<Game::Model::TrainCargo::TrainCargoData> _trainCargoData;
    bool _unloadTimerIsActive = false;
    bool _loadingTimerIsActive = false;
    bool _trainUnloadTimerIsFinished = false;
    std::string _loadingRailId;
    std::function<void()> _loadingFinishedCallback;
    System::DateTime _wagonAnimFinishedTime;
};

} // namespace Game::Presentation::Trainyard
