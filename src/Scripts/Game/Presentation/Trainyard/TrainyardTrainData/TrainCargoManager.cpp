/*
 * Runs a train's loading and unloading as two chains that share one tween slot and one end time
 * but have separate active flags. Loading is timed by a scheduled callback, while its wagon tweens
 * only show progress; unloading has no such callback and ends when its last wagon tween completes.
 * Both chains pass the list of wagons still to do from one tween's completion to the next.
 * Speeding up, regaining focus and the normal end can all try to close the same phase, so each
 * closing method checks the phase's flag first. After a restart, the progress is worked out again
 * from the times in the crane rail record. The models are asked for times, capacities and cargo,
 * and the cargo itself is handed over by a command.
 */
#include "Scripts/Game/Presentation/Trainyard/TrainyardTrainData/TrainCargoManager.h"

#include <algorithm>

#include "Engine/SceneObject.h"
#include "Engine/Transform.h"
#include "Quarrowe.Common.Application/Events/EventAggregator.h"
#include "Quarrowe.Common.UpdateScheduler/Scheduler.h"
#include "Scripts/Definitions/DefinitionExtensions.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/WagonDefinitions.h"
#include "Scripts/Game/Model/CargoCrane/ICargoCraneModel.h"
#include "Scripts/Game/Model/Event/IEventModel.h"
#include "Scripts/Game/Model/IGameModelContext.h"
#include "Scripts/Game/Model/PassengerStation/IPassengerStationModel.h"
#include "Scripts/Game/Model/PassengerTrain/PassengerTrainModel.h"
#include "Scripts/Game/Model/TrainCargo/TrainCargoCommands.h"
#include "Scripts/Game/Model/Warehouse/IWarehouseModel.h"
#include "Scripts/Game/Model/Warehouse/MaterialIds.h"
#include "Scripts/Game/Presentation/GlobalConstants.h"
#include "Scripts/Game/Presentation/Managers/HUDManager.h"
#include "Scripts/Game/Presentation/Managers/ManagerInterfaces.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Model/Job/JobModel.h"
#include "Scripts/Game/Model/Locomotive/LocomotiveModel.h"
#include "Scripts/Game/Model/Train/IRailroadVehicle.h"
#include "Scripts/Game/Model/TrainCargo/TrainCargoModel.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"
#include "Scripts/Game/Presentation/Train/TrainEvents.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardTrainData/TrainMarkerManager.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardTrainData/TrainyardNavigationManager.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardTrainData/TrainyardTrain.h"
#include "System/Convert.h"

namespace Game::Presentation::Trainyard {

using Model::Train::AIConvoyData;
using Model::Train::IRailroadVehicle;
using Model::TrainCargo::TrainCargoData;
using Model::WagonDepot::WagonData;

namespace {
// Wagons and WagonsCapacity are parallel lists read by the same index; the shorter length keeps
// that index valid in both.
std::size_t WagonEntries(const AIConvoyData& convoy) {
    return std::min(convoy.Wagons.size(), convoy.WagonsCapacity.size());
}

// Where a wagon stands, and whether the crane grabs its cargo (hoppers and flatcars) or pours it.
struct WagonSpot {
    Engine::Vector3 Position;
    bool Grab = false;
};
// A wagon without a transform gets a default position and an empty name, so Grab stays false. The
// name match is case-sensitive and works on any part of the object's name.
WagonSpot SpotOf(IRailroadVehicle& wagon) {
    WagonSpot spot;
    std::string name;
    if (Engine::Transform* transform = wagon.Transform()) {
        spot.Position = transform->Position();
        if (Engine::SceneObject* object = transform->SceneObject()) name = object->Name();
    }
    spot.Grab = name.find("hopper") != std::string::npos || name.find("flatcar") != std::string::npos;
    return spot;
}
} // namespace

int TrainCargoManager::LoadedWagonCount(const AIConvoyData& convoy) {
    return static_cast<int>(
        std::count_if(convoy.WagonsCapacity.begin(), convoy.WagonsCapacity.end(), [](int load) { return load > 0; }));
}

std::vector<TrainCargoManager::WagonTime> TrainCargoManager::CalculateLoadingWagonTimes(float total,
                                                                                        const AIConvoyData& convoy) {
    std::vector<WagonTime> times;
    const int loaded = LoadedWagonCount(convoy);
    if (loaded == 0) return times;
    // The rounded shares need not add up to total: 10 s over 4 loaded wagons is 2.5, rounded to 2,
    // so the wagons are full after 8 s. The phase still lasts 10 s, because the scheduler ends it
    // and not the last tween.
    const float perWagon = System::Convert::RoundHalfToEven(total / static_cast<float>(loaded));
    for (std::size_t i = 0; i < WagonEntries(convoy); ++i) {
        // The first empty wagon ends the walk, yet loaded wagons behind it still count in the
        // divisor. With loads 5, 0, 5 and a total of 10, the result is one entry of 5 s for the
        // first wagon.
        if (convoy.WagonsCapacity[i] < 1) break;
        times.push_back({perWagon, convoy.Wagons[i]});
    }
    return times;
}

std::vector<TrainCargoManager::WagonTime> TrainCargoManager::CalculateUnloadingWagonTimes(float total,
                                                                                          const AIConvoyData& convoy,
                                                                                          int platformMaximum) {
    std::vector<WagonTime> times;
    const int handled = std::min(LoadedWagonCount(convoy), platformMaximum);
    if (handled <= 0) return times;
    // Left unrounded because the total can be as small as 1 s for a sped-up locomotive: two wagons
    // get 0.5 s each, which rounding half to even would turn into 0.
    const float perWagon = total / static_cast<float>(handled);
    // The index is tested and then lowered, so the unsigned counter stops after 0 without
    // wrapping. Empty wagons are passed over here and do not end the walk as they do when loading.
    for (std::size_t i = WagonEntries(convoy); i-- > 0;) {
        if (convoy.WagonsCapacity[i] < 1) continue;
        times.push_back({perWagon, convoy.Wagons[i]});
    }
    return times;
}

// May run more than once, since the destructor calls it too: handles are reset after disposal and
// empty ones are skipped. The pending callbacks point back into this object, so they have to be
// cancelled before it goes.
void TrainCargoManager::Dispose() {
    KillWagonTween();
    for (auto* handle : {&_regularLoadingScheduler, &_resumedLoadingEnd, &_focusCompletion}) {
        if (*handle) (*handle)->Dispose();
        handle->reset();
    }
}

// One handle holds one pending wait: scheduling on it again cancels the earlier one. The callback
// keeps the handle's address, so the handle must be a member that lives as long as the wait and
// not a local variable.
void TrainCargoManager::ScheduleOnce(Quarrowe::Common::UpdateScheduler::AnnonymousDisposablePtr& handle,
                                     double seconds, std::function<void()> callback) {
    if (handle) handle->Dispose();
    auto* slot = &handle;
    handle = Require(_train->Services().Scheduler)
                 .ScheduleOnce(Quarrowe::Common::UpdateScheduler::ScheduledUpdate::FromCallable(
                                   _train,
                                   [slot, callback = std::move(callback)] {
                                       // The slot is emptied before the callback runs, so an empty
                                       // handle means that nothing is pending. If the callback
                                       // leads back into SpeedUpLoading or CompleteWagonAnimEarly,
                                       // they see the empty slot and do not run the
                                       // loading-finished action a second time.
                                       slot->reset();
                                       callback();
                                   }),
                               seconds);
}

void TrainCargoManager::KillWagonTween() {
    if (_manipulationWagonTween) _manipulationWagonTween->Kill();
    _manipulationWagonTween.reset();
}

// Takes a fresh copy of the model's record and returns a pointer into that copy, good until the
// next call, which overwrites or clears it. The copy stays after the cargo is handed over, and
// StartUnloadTimer can still take the material from it.
const TrainCargoData* TrainCargoManager::ReadTrainCargoData() {
    const auto* cargos = _train->Services().TrainCargoModel;
    if (!_train->IsCargoTrain() || cargos == nullptr) {
        _trainCargoData.reset();
        return nullptr;
    }
    const TrainCargoData* record = cargos->GetTrainCargoData(*_train->LocomotiveReference());
    if (record == nullptr) {
        _trainCargoData.reset();
        return nullptr;
    }
    _trainCargoData = *record;
    return &*_trainCargoData;
}

int TrainCargoManager::GetRemainingCargoCapacity() {
    const TrainCargoData* record = ReadTrainCargoData();
    return record != nullptr ? record->MaterialAmount.Amount : 0;
}

int TrainCargoManager::Power() const {
    const auto* locomotives = _train->Services().LocomotiveModel;
    if (!_train->IsCargoTrain() || locomotives == nullptr) return 0;
    return locomotives->GetLocomotivePower(*_train->LocomotiveReference());
}

// The crane model is required here, while PlatformMaximum treats a missing one as 0.
int TrainCargoManager::CraneTimeForPower() const {
    return Require(_train->Services().CargoCraneModel).GetTotalManipulationTimeWithTrain(Power());
}

int TrainCargoManager::TotalCraneTime() const {
    if (const auto* locomotive = _train->LocomotiveData(); locomotive != nullptr && locomotive->WasSpedUp) return 1;
    return CraneTimeForPower();
}

// A result of 0 makes CalculateUnloadingWagonTimes return an empty list.
int TrainCargoManager::PlatformMaximum() const {
    const auto* crane = _train->Services().CargoCraneModel;
    if (crane == nullptr || !_train->IsCargoTrain()) return 0;
    return crane->GetMaxWagonCountOnPeron(*_train->LocomotiveReference());
}

// An empty string stands for no known material, whether the job model, the locomotive, the job or
// its material id is what is lacking. StartUnloadTimer relies on this to move on to its other
// sources.
std::string TrainCargoManager::JobMaterial() const {
    const PresentationServices& services = _train->Services();
    const auto* locomotive = _train->LocomotiveData();
    if (services.JobModel == nullptr || locomotive == nullptr || !locomotive->JobDefinitionId.HasValue()) return {};
    const auto* job = services.JobModel->GetJobData(locomotive->JobDefinitionId);
    if (job == nullptr || !job->MaterialProgress.DefinitionId.HasValue()) return {};
    return job->MaterialProgress.DefinitionId.Id();
}

// Reads the model directly and leaves _trainCargoData untouched, unlike ReadTrainCargoData, so a
// query from outside does not disturb the copy an unloading works with.
std::optional<TrainCargoData> TrainCargoManager::GetTrainCargoData() const {
    const auto* cargos = _train->Services().TrainCargoModel;
    if (!_train->IsCargoTrain() || cargos == nullptr) return std::nullopt;
    const TrainCargoData* record = cargos->GetTrainCargoData(*_train->LocomotiveReference());
    return record != nullptr ? std::optional<TrainCargoData>(*record) : std::nullopt;
}

// A job outside any event gives false, and so does a missing event model; in both cases the cargo
// goes through the normal warehouse check.
bool TrainCargoManager::IsTrainFromEndedEvent(const Model::Identifiers::JobId& jobId) const {
    const auto* game = _train->Services().GameModel;
    const auto* events = game != nullptr ? game->GetReadOnly<Model::Event::IEventModel>() : nullptr;
    if (events == nullptr) return false;
    const auto membership = events->IsJobFromActiveEvent(jobId);
    return membership.BelongsToEvent && !membership.IsActiveOrInExpiration;
}

// The crane's time being over is not enough: while the locomotive still has a cargo record, for
// instance after a partial hand-over, this stays false.
bool TrainCargoManager::IsTrainUnloadingFinished() const {
    return _trainUnloadTimerIsFinished && !GetTrainCargoData();
}

// False for a passenger train, whose remaining time is 0 or -1 and so not above 0.
bool TrainCargoManager::IsInUnloadProcess() const {
    return !_trainUnloadTimerIsFinished && RemainingUnloadTime() > 0.0;
}

// Rebuilds the convoy's wagon list. For example, with 50 to load, room for 5 wagons, one advanced
// wagon of capacity 30 and basic wagons of 20, the advanced one takes 30, one basic wagon takes
// the other 20, and the loop stops at two wagons because nothing is left.
void TrainCargoManager::DistributeCargoToWagons(
    const std::shared_ptr<const ::Definitions::WagonDefaultLevelDefinition>& basicWagon,
    const std::vector<WagonData>& advancedWagons, int cargoToLoad) {
    AIConvoyData* convoy = _train->ConvoyData();
    if (convoy == nullptr) return;
    const PresentationServices& services = _train->Services();
    ::Definitions::GameDefinitions* definitions = services.Definitions;
    std::shared_ptr<const ::Definitions::WagonDefinition> basicDefinition;
    if (basicWagon && definitions != nullptr && basicWagon->WagonId().HasValue()) {
        basicDefinition = definitions->Find<::Definitions::WagonDefinition>(basicWagon->WagonId().Id());
    }
    // The locomotive's power is used directly as a number of wagons, and the platform can lower it
    // but not raise it.
    int maximum = Power();
    // Without a crane or a basic wagon the platform sets no limit of its own.
    if (services.CargoCraneModel != nullptr && basicDefinition) {
        maximum =
            std::min(maximum, services.CargoCraneModel->GetMaxWagonCountOnPeron(&advancedWagons, *basicDefinition));
    }
    // A cargoToLoad of 0 means that no amount was given, so the amount in the train's cargo record
    // is used.
    int cargoLeft = cargoToLoad != 0 ? cargoToLoad : GetRemainingCargoCapacity();
    const auto* locomotive = _train->LocomotiveData();
    // Decides whether advanced wagons draw from the cargo or are shown with their full capacity.
    // Without locomotive data the given amount decides instead.
    const bool shareCargo = locomotive != nullptr ? locomotive->WagonCapacity >= 1 : cargoToLoad >= 1;
    // Cleared before any wagon is added, so a repeated call replaces the earlier wagons and does
    // not append to them.
    convoy->ClearWagonData();
    // A wagon without capacity shows empty instead of dividing by zero.
    const auto fill = [](int load, int capacity) {
        return capacity > 0 ? static_cast<float>(load) / static_cast<float>(capacity) : 0.0f;
    };
    int added = 0;
    for (const WagonData& entry : advancedWagons) {
        // Amount is the number of wagons of this kind; the inner loop adds one vehicle for each
        // until the limit is reached.
        if (entry.Amount < 1 || added >= maximum) continue;
        if (definitions == nullptr || !entry.DefinitionId.HasValue()) continue;
        const auto definition = definitions->Find<::Definitions::WagonDefinition>(entry.DefinitionId.Id());
        if (!definition) continue;
        for (int i = 0; i < entry.Amount && added < maximum; ++i) {
            int load = definition->Capacity;
            if (shareCargo) {
                // Once the cargo has run out the remaining advanced wagons still join the convoy,
                // with load 0 and fill 0.
                load = std::min(cargoLeft, definition->Capacity);
                cargoLeft -= load;
            }
            convoy->AddCargoVehicle(definition->Id().Id(), definition->AssetName, load,
                                    fill(load, definition->Capacity));
            ++added;
        }
    }
    if (!basicDefinition) return;
    for (int i = added; i < maximum; ++i) {
        // With a given amount, basic wagons stop when the cargo is covered. With 0 they go on up
        // to the limit, however little the cargo record holds.
        if (cargoToLoad != 0 && cargoLeft < 1) break;
        const int capacity = basicDefinition->Capacity;
        convoy->AddCargoVehicle(basicDefinition->Id().Id(), basicDefinition->AssetName, capacity, 1.0f);
        if (cargoLeft >= 1) cargoLeft -= std::min(cargoLeft, capacity);
    }
}

// ---- Loading ------------------------------------------------------------------------------------------

void TrainCargoManager::StartLoading(std::function<void()> loadingFinished, std::string railId) {
    _loadingFinishedCallback = std::move(loadingFinished);
    _loadingRailId = std::move(railId);
    const PresentationServices& services = _train->Services();
    int total = 0;
    std::string material;
    if (_train->IsCargoTrain()) {
        total = CraneTimeForPower();
        if (const AIConvoyData* convoy = _train->ConvoyData()) {
            StartLoadingAnimation(CalculateLoadingWagonTimes(static_cast<float>(total), *convoy));
        }
        material = JobMaterial();
    } else if (_train->PassengerTrainData()) {
        // The passengers board by the station's pace; no wagon shows it.
        const auto* station = services.PassengerStationModel;
        if (station == nullptr && services.GameModel != nullptr) {
            station = services.GameModel->GetReadOnly<Model::PassengerStation::IPassengerStationModel>();
        }
        const std::int32_t passengers =
            services.GameModel != nullptr
                ? Model::PassengerTrain::PassengerTrainBoostedStats::GetStatPassengerCapacity(*services.GameModel,
                                                                                       *_train->PassengerTrainData())
                : 0;
        total = Require(station).GetTotalManipulationTimeWithTrain(passengers);
        material = Model::Warehouse::MaterialIds::Passenger.Id();
    } else {
        return;
    }
    // Kept on the server clock so that OnGameGainedFocus can tell whether the phase ran out in the
    // meantime.
    _wagonAnimFinishedTime = services.ServerNow().AddSeconds(total);
    StartLoadTimer(static_cast<float>(total), material);
    // This wait, and not the last wagon tween, ends a regular loading. The finished action runs
    // before the train is sent off.
    ScheduleOnce(_regularLoadingScheduler, static_cast<double>(total), [this] {
        if (_loadingFinishedCallback) _loadingFinishedCallback();
        OnTrainLoadingAnimationEnded();
    });
    // Has to follow the timer and the scheduling: SpeedUpLoading runs the finished action only
    // while the regular wait is pending, and OnTrainLoadingAnimationEnded does nothing until the
    // loading flag is set.
    if (_train->_trainIsSpedUp) SpeedUpLoading();
    if (services.Definitions != nullptr && _train->_markerManager) {
        _train->_markerManager->SetMarkerOffset(
            ::Definitions::GameSettingDefinitionExtension::GetMarkerOffset(*services.Definitions, _loadingRailId));
    }
}

// Handles the front wagon and hands the rest to the tween's completion, so wagons fill one after
// another. An empty list simply stops the chain; the phase is closed elsewhere.
void TrainCargoManager::StartLoadingAnimation(std::vector<WagonTime> list) {
    if (list.empty()) return;
    const WagonTime first = list.front();
    list.erase(list.begin());
    IRailroadVehicle* wagon = first.Wagon;
    // A missing wagon is skipped at once and its seconds are not waited for.
    if (wagon == nullptr) {
        StartLoadingAnimation(std::move(list));
        return;
    }
    const WagonSpot spot = SpotOf(*wagon);
    if (Quarrowe::Common::EventAggregator* bus = _train->Bus()) {
        bus->Trigger(
            Train::TrainEvents::WagonCargoActionStartedEvent(_loadingRailId, spot.Position, first.Seconds, spot.Grab, false));
    }
    // An exactly empty wagon starts below zero, at -0.5. A partly filled one, as after a resume,
    // goes on from its own value.
    if (wagon->RelativeLoad() == 0.0f) wagon->SetRelativeLoad(-0.5f);
    // The tween works on the raw wagon pointer, so the wagon must outlive it or the tween must be
    // killed first.
    _manipulationWagonTween =
        Engine::Tweens::To([wagon] { return wagon->RelativeLoad(); },
                           [wagon](float value) { wagon->SetRelativeLoad(value); }, 1.0f, first.Seconds)
            .SetLink(_train)
            .OnComplete([this, rest = std::move(list)]() mutable { StartLoadingAnimation(std::move(rest)); });
}

void TrainCargoManager::StartLoadTimer(float seconds, const std::string& material) {
    TrainMarkerManager* markers = _train->_markerManager.get();
    if (markers != nullptr) {
        markers->DestroyOnStationMarker();
        if (::Definitions::GameDefinitions* definitions = _train->Services().Definitions) {
            markers->SetMarkerOffset(
                ::Definitions::GameSettingDefinitionExtension::GetMarkerOffset(*definitions, _loadingRailId));
        }
        markers->CreateTrainTimeMarker(seconds, "unloading", material);
    }
    // Set even when there is no marker manager, because the end of loading depends on this flag
    // and not on the marker.
    _loadingTimerIsActive = true;
}

void TrainCargoManager::OnTrainLoadingAnimationEnded() {
    // The scheduled end, a speed-up and a focus regain may each arrive here for the same loading;
    // after the first has cleared the flag, the others do nothing.
    if (!_loadingTimerIsActive) return;
    if (Quarrowe::Common::EventAggregator* bus = _train->Bus()) {
        bus->Trigger(Train::TrainEvents::TrainLoadCompletedEvent{_loadingRailId});
    }
    _train->BuildingInstance.reset();
    _train->SendTrainFromLoadingPoint();
    // A train without a convoy cannot leave, but its loading has ended all the same.
    OnLoadingEnded();
}

void TrainCargoManager::OnLoadingEnded() {
    _manipulationWagonTween.reset();
    _loadingTimerIsActive = false;
}

// Replaces the running wagon tween with a fill of zero seconds and closes the phase in the same
// call. The train's movement is sped up before OnTrainLoadingAnimationEnded sends it off.
void TrainCargoManager::SpeedUpLoading() {
    KillWagonTween();
    // A pending handle means a regular loading whose finished action has not run yet. A resumed
    // loading uses another handle, so the action is not run for it.
    if (_regularLoadingScheduler) {
        if (_loadingFinishedCallback) _loadingFinishedCallback();
        _regularLoadingScheduler->Dispose();
        _regularLoadingScheduler.reset();
    }
    _loadingFinishedCallback = nullptr;
    if (_train->_markerManager) _train->_markerManager->RemoveTimeMarker();
    AIConvoyData* convoy = _train->ConvoyData();
    if (_train->_navigationManager && convoy != nullptr) {
        const auto& points = _train->_navigationManager->RailPoints();
        // Frees the last point of the rail path under this convoy's hash before the train moves
        // on.
        if (!points.empty() && points.back() != nullptr) points.back()->Unoccupy(convoy->ConvoyHash);
    }
    _train->SpeedUpTrainMovement();
    // A total of 0 gives each wagon 0 s, while the list keeps the same wagons and order as a
    // normal loading.
    if (_train->IsCargoTrain() && convoy != nullptr) StartLoadingAnimation(CalculateLoadingWagonTimes(0.0f, *convoy));
    OnTrainLoadingAnimationEnded();
}

// ---- Unloading ----------------------------------------------------------------------------------------

void TrainCargoManager::UnloadCargoToWarehouse() {
    if (!UnloadTrainCargo()) {
        ShowWarehouseFull();
    } else if (!_unloadTimerIsActive && !_trainUnloadTimerIsFinished) {
        StartUnloading();
    }
    if (_train->_markerManager) _train->_markerManager->UpdateTrainMarker();
}

void TrainCargoManager::ShowWarehouseFull() {
    PresentationContext* context = _train->Context();
    if (context != nullptr) {
        if (Managers::HUDManager* hud = context->HUDManager()) hud->ShowWarehouseCollectHudComponent();
    }
    const PresentationServices& services = _train->Services();
    // Without a localization service the key itself is shown, so the player still sees some text.
    if (services.Notifications != nullptr) {
        const std::string text = services.Localization != nullptr ? services.Localization->Translate("GUI171")
                                                                   : std::string("GUI171");
        services.Notifications->ShowFloatingText(text, 2.0f);
    }
}

// Returns false only when cargo is present and none of it fits. No record counts as success, so
// the crane can still start. With 100 on board and room for 60, it hands over 60, shows the notice
// and returns true.
bool TrainCargoManager::UnloadTrainCargo() {
    const TrainCargoData* record = ReadTrainCargoData();
    if (record == nullptr) return true;
    const PresentationServices& services = _train->Services();
    Model::TrainCargo::TrainCargoUnloadInput input;
    input.TrainCargoReference = *_train->LocomotiveReference();
    const auto route = _train->GetTrainRouteData();
    // Cargo of an ended event is handed over in full without asking the warehouse for room, and
    // without the collect animation.
    if (route && IsTrainFromEndedEvent(route->JobDefinitionId)) {
        input.Amount = record->MaterialAmount.Amount;
        Require(services.CommandProcessor).Process(input);
        return true;
    }
    const int amount = Require(services.WarehouseModel).GetMaxAvailableCapacityToFit(record->MaterialAmount);
    if (amount <= 0) return false;
    int icons = 8;
    if (amount != record->MaterialAmount.Amount) {
        icons = 4;
        if (services.Notifications != nullptr) {
            const std::string text = services.Localization != nullptr ? services.Localization->Translate("GUI171")
                                                                       : std::string("GUI171");
            services.Notifications->ShowFloatingText(text, 2.0f);
        }
    }
    // Copied before the command runs, because record points into _trainCargoData, which another
    // read of the cargo would overwrite.
    const Model::Identifiers::MaterialId material = record->MaterialAmount.DefinitionId;
    input.Amount = amount;
    Require(services.CommandProcessor).Process(input);
    // From the train to the HUD's counter of the material.
    if (services.CollectManager != nullptr) services.CollectManager->Play(material, _train->Transform(), nullptr, icons, 0.0f);
    return true;
}

void TrainCargoManager::StartUnloading() {
    const int total = TotalCraneTime();
    _wagonAnimFinishedTime = _train->Services().ServerNow().AddSeconds(total);
    std::vector<WagonTime> list;
    if (const AIConvoyData* convoy = _train->ConvoyData()) {
        list = CalculateUnloadingWagonTimes(static_cast<float>(total), *convoy, PlatformMaximum());
    }
    StartUnloadingAnimation(std::move(list));
    StartUnloadTimer(static_cast<float>(total));
}

// Works through the list like the loading animation, but here the empty list closes the phase: the
// last wagon's completion calls this with nothing left and so reaches
// OnTrainUnloadingAnimationFinished.
void TrainCargoManager::StartUnloadingAnimation(std::vector<WagonTime> list) {
    if (Quarrowe::Common::EventAggregator* bus = _train->Bus()) {
        bus->Trigger(Train::TrainEvents::TrainUnloadStartedEvent{_train});
    }
    if (list.empty()) {
        OnTrainUnloadingAnimationFinished();
        return;
    }
    const WagonTime first = list.front();
    list.erase(list.begin());
    IRailroadVehicle* wagon = first.Wagon;
    if (wagon == nullptr) {
        StartUnloadingAnimation(std::move(list));
        return;
    }
    const WagonSpot spot = SpotOf(*wagon);
    if (Quarrowe::Common::EventAggregator* bus = _train->Bus()) {
        // A train resuming its unloading after a restart has no rail of its own yet: it stands on the
        // crane rail that holds it.
        std::string railId;
        if (_train->RailId) railId = _train->RailId.Id();
        else if (_craneRail && _craneRail->Id) railId = _craneRail->Id.Id();
        bus->Trigger(Train::TrainEvents::WagonCargoActionStartedEvent(std::move(railId), spot.Position, first.Seconds, spot.Grab,
                                                                      true));
    }
    // An exactly full wagon starts above its full mark, at 1.5; a partly emptied one continues
    // from where it stands.
    if (wagon->RelativeLoad() == 1.0f) wagon->SetRelativeLoad(1.5f);
    _manipulationWagonTween =
        Engine::Tweens::To([wagon] { return wagon->RelativeLoad(); },
                           [wagon](float value) { wagon->SetRelativeLoad(value); }, 0.0f, first.Seconds)
            .SetLink(_train)
            .OnComplete([this, rest = std::move(list)]() mutable { StartUnloadingAnimation(std::move(rest)); });
}

// The marker's material comes from the first source that has one: the locomotive's job, then the
// last cargo copy, then the job of the train's route. If all fail, the marker gets an empty
// material.
void TrainCargoManager::StartUnloadTimer(float seconds) {
    std::string material = JobMaterial();
    if (material.empty() && _trainCargoData && _trainCargoData->MaterialAmount.DefinitionId.HasValue()) {
        material = _trainCargoData->MaterialAmount.DefinitionId.Id();
    }
    if (material.empty()) {
        const PresentationServices& services = _train->Services();
        if (const auto route = _train->GetTrainRouteData(); route && services.JobModel != nullptr) {
            if (const auto* job = services.JobModel->GetJobData(route->JobDefinitionId);
                job != nullptr && job->MaterialProgress.DefinitionId.HasValue()) {
                material = job->MaterialProgress.DefinitionId.Id();
            }
        }
    }
    if (TrainMarkerManager* markers = _train->_markerManager.get()) {
        markers->DestroyOnStationMarker();
        markers->CreateTrainTimeMarker(seconds, "unloading", material);
    }
    _unloadTimerIsActive = true;
}

void TrainCargoManager::OnTrainUnloadingAnimationFinished() {
    // Reached from the end of the wagon chain and from a focus regain; without a running unloading
    // the call changes nothing.
    if (!_unloadTimerIsActive) return;
    if (_train->_markerManager) _train->_markerManager->RemoveTimeMarker();
    _manipulationWagonTween.reset();
    _unloadTimerIsActive = false;
    // Both flags change before the train marker is shown and the event goes out, so code that asks
    // for the state from there already sees the unloading as finished.
    _trainUnloadTimerIsFinished = true;
    if (_train->_markerManager) _train->_markerManager->ShowTrainMarker();
    if (Quarrowe::Common::EventAggregator* bus = _train->Bus()) {
        bus->Trigger(Train::TrainEvents::TrainUnloadCompletedEvent{_train});
    }
    const auto* crane = _train->Services().CargoCraneModel;
    // Comes last, when the flags and the event have already announced the end.
    if (crane != nullptr && crane->IsAutoDetachEnabled()) _train->ClickOnTrain();
}

// ---- Resuming after a restart ------------------------------------------------------------------------

const Model::CargoCrane::CargoCraneTrainData* TrainCargoManager::CraneRailTrain() const {
    const auto* crane = _train->Services().CargoCraneModel;
    if (crane == nullptr || !_train->IsCargoTrain()) return nullptr;
    _craneRail = crane->GetCargoRailDataByReferenceId(*_train->LocomotiveReference());
    return _craneRail && _craneRail->Train ? &*_craneRail->Train : nullptr;
}

// A default LoadedAt means no loading is recorded. Because of the truncation, 2.9 s left gives 2
// and 0.9 s gives 0; a time already past can give a negative number.
int TrainCargoManager::RemainingLoadTime() const {
    const Model::CargoCrane::CargoCraneTrainData* train = CraneRailTrain();
    if (train == nullptr || train->LoadedAt == System::DateTime()) return 0;
    // Truncated toward zero.
    return static_cast<int>((train->LoadedAt - _train->Services().ServerNow()).TotalSeconds());
}

double TrainCargoManager::RemainingUnloadTime() const {
    if (_train->IsCargoTrain()) {
        const Model::CargoCrane::CargoCraneTrainData* train = CraneRailTrain();
        // The unset mark for UnloadedAt is EpochTime, not the default date that LoadedAt is
        // compared with.
        if (train == nullptr || train->UnloadedAt == GlobalConstants::EpochTime) return 0.0;
        return (train->UnloadedAt - _train->Services().ServerNow()).TotalSeconds();
    }
    if (_train->PassengerTrainData()) {
        const auto* station = _train->Services().PassengerStationModel;
        if (station == nullptr) return -1.0;
        // For passengers this is a state and not a duration: 0 while the station still has a rail
        // for the train, -1 when it has none.
        return station->GetPassengerRailIdByReference(_train->PassengerTrainData()->Reference) ? 0.0 : -1.0;
    }
    return 0.0;
}

bool TrainCargoManager::IsTrainCargoProcessFinished() {
    const Model::CargoCrane::CargoCraneTrainData* train = CraneRailTrain();
    // Unloading is checked first, so a set UnloadedAt wins over whatever LoadedAt says. The train
    // pointer is used before RemainingLoadTime reads the rail again and replaces what it points
    // into.
    if (train != nullptr && train->UnloadedAt != GlobalConstants::EpochTime) return ContinueUnloading();
    // Less than one whole second left counts as finished, so ContinueLoading starts with at least
    // 1 s.
    if (RemainingLoadTime() < 1) return true;
    ContinueLoading();
    return false;
}

bool TrainCargoManager::ContinueUnloading() {
    double remaining = RemainingUnloadTime();
    AIConvoyData* convoy = _train->ConvoyData();
    // The time ran out while the game was away: the wagons are shown empty and the phase is marked
    // as finished without animation, marker or completed event.
    if (remaining <= 0.0) {
        if (convoy != nullptr) {
            for (IRailroadVehicle* wagon : convoy->Wagons) {
                if (wagon != nullptr) wagon->SetRelativeLoad(0.0f);
            }
        }
        _trainUnloadTimerIsFinished = true;
        return true;
    }
    // The loop below uses up remaining, so the full value is kept for the timer marker.
    const double left = remaining;
    _wagonAnimFinishedTime = _train->Services().ServerNow().AddSeconds(remaining);
    std::vector<WagonTime> list;
    if (convoy != nullptr) {
        // Emptied first, so that wagons the loop does not reach show as already unloaded.
        for (IRailroadVehicle* wagon : convoy->Wagons) {
            if (wagon != nullptr) wagon->SetRelativeLoad(0.0f);
        }
        const int handled = std::min(LoadedWagonCount(*convoy), PlatformMaximum());
        const float perWagon = handled > 0 ? static_cast<float>(TotalCraneTime()) / static_cast<float>(handled) : 0.0f;
        // Spreads the time left from the front, since the rear wagons were emptied first. With 30
        // s for 3 wagons, each takes 10 s; with 14 s left, the first is full with 10 s, the second
        // is at 0.4 with 4 s and the third stays empty.
        for (std::size_t i = 0; i < convoy->Wagons.size() && remaining > 0.0 && perWagon > 0.0f; ++i) {
            const float share = std::min(static_cast<float>(remaining), perWagon);
            if (IRailroadVehicle* wagon = convoy->Wagons[i]) wagon->SetRelativeLoad(std::min(share / perWagon, 1.0f));
            list.push_back({share, convoy->Wagons[i]});
            remaining -= perWagon;
        }
    }
    // Built from front to rear but played from rear to front, so the partly emptied wagon comes
    // first: 4 s, then 10 s in the example above.
    std::reverse(list.begin(), list.end());
    StartUnloadingAnimation(std::move(list));
    // The animation of a train without wagons has ended the phase already.
    if (!_trainUnloadTimerIsFinished) StartUnloadTimer(static_cast<float>(left));
    return false;
}

void TrainCargoManager::ContinueLoading() {
    float remaining = static_cast<float>(RemainingLoadTime());
    const float left = remaining;
    _wagonAnimFinishedTime = _train->Services().ServerNow().AddSeconds(remaining);
    std::vector<WagonTime> list;
    if (AIConvoyData* convoy = _train->ConvoyData(); convoy != nullptr && !convoy->Wagons.empty()) {
        const float perWagon = static_cast<float>(TotalCraneTime()) / static_cast<float>(convoy->Wagons.size());
        // Gives the time left to the rear wagons first, because loading runs from the front. With
        // 30 s for 3 wagons and 14 s left, the third is empty with 10 s to go, the second is at
        // 0.6 with 4 s, and the first is full and gets no entry.
        for (std::size_t i = convoy->Wagons.size(); i-- > 0;) {
            const float share = std::min(remaining, perWagon);
            // A zero share per wagon shows the wagon as full and avoids a division by zero.
            const float load = perWagon > 0.0f ? 1.0f - share / perWagon : 1.0f;
            if (IRailroadVehicle* wagon = convoy->Wagons[i]) wagon->SetRelativeLoad(load);
            if (load < 1.0f) list.push_back({share, convoy->Wagons[i]});
            // Held at 0 or above, so a later share cannot turn negative and push the load past 1.
            remaining = std::max(remaining - static_cast<float>(static_cast<int>(perWagon)), 0.0f);
        }
    }
    // Back to front-first order, so the half-done wagon finishes before the empty ones start.
    std::reverse(list.begin(), list.end());
    StartLoadingAnimation(std::move(list));
    StartLoadTimer(left, JobMaterial());
    ScheduleOnce(_resumedLoadingEnd, static_cast<double>(left), [this] { OnTrainLoadingAnimationEnded(); });
}

// ---- Focus -----------------------------------------------------------------------------------------------

void TrainCargoManager::OnGameGainedFocus(const Game::Other::GlobalGameEvents::GameGainedFocusEvent&) {
    if (!_loadingTimerIsActive && !_unloadTimerIsActive) return;
    const System::DateTime now = _train->Services().ServerNow();
    if (_wagonAnimFinishedTime < now) {
        CompleteWagonAnimEarly();
        return;
    }
    ScheduleOnce(_focusCompletion, (_wagonAnimFinishedTime - now).Duration().TotalSeconds(),
                 [this] { CompleteWagonAnimEarly(); });
}

// Closes whichever phase is running. The tween goes first, because its completion holds the rest
// of the wagon list and would carry the chain on.
void TrainCargoManager::CompleteWagonAnimEarly() {
    KillWagonTween();
    if (!_loadingTimerIsActive) {
        OnTrainUnloadingAnimationFinished();
        return;
    }
    // Only a regular loading still waiting for its end runs the finished action; the resumed one
    // below is just cancelled.
    if (_regularLoadingScheduler) {
        if (_loadingFinishedCallback) _loadingFinishedCallback();
        _regularLoadingScheduler->Dispose();
        _regularLoadingScheduler.reset();
    }
    if (_resumedLoadingEnd) {
        _resumedLoadingEnd->Dispose();
        _resumedLoadingEnd.reset();
    }
    _loadingFinishedCallback = nullptr;
    if (_train->_markerManager) _train->_markerManager->RemoveTimeMarker();
    AIConvoyData* convoy = _train->ConvoyData();
    if (_train->_navigationManager && convoy != nullptr) {
        const auto& points = _train->_navigationManager->RailPoints();
        if (!points.empty() && points.back() != nullptr) points.back()->Unoccupy(convoy->ConvoyHash);
    }
    // Left to the end because it sends the train off: by then the waits are cancelled, the time
    // marker is gone and the last rail point is free.
    OnTrainLoadingAnimationEnded();
}

} // namespace Game::Presentation::Trainyard
