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
std::size_t WagonEntries(const AIConvoyData& convoy) {
    return std::min(convoy.Wagons.size(), convoy.WagonsCapacity.size());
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
    const float perWagon = System::Convert::RoundHalfToEven(total / static_cast<float>(loaded));
    for (std::size_t i = 0; i < WagonEntries(convoy); ++i) {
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
    const float perWagon = total / static_cast<float>(handled);
    for (std::size_t i = WagonEntries(convoy); i-- > 0;) {
        if (convoy.WagonsCapacity[i] < 1) continue;
        times.push_back({perWagon, convoy.Wagons[i]});
    }
    return times;
}

void TrainCargoManager::Dispose() {
    KillWagonTween();
    if (_regularLoadingScheduler) {
        _regularLoadingScheduler->Dispose();
        _regularLoadingScheduler.reset();
    }
}

void TrainCargoManager::KillWagonTween() {
    if (_manipulationWagonTween) _manipulationWagonTween->Kill();
    _manipulationWagonTween.reset();
}

const TrainCargoData* TrainCargoManager::ReadTrainCargoData() {
    const auto* cargos = _train->Services().TrainCargoModel;
    if (!_train->LocomotiveData || cargos == nullptr) {
        _trainCargoData.reset();
        return nullptr;
    }
    const TrainCargoData* record = cargos->GetTrainCargoData(_train->LocomotiveData->Reference);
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
    if (!_train->LocomotiveData || locomotives == nullptr) return 0;
    return locomotives->GetLocomotivePower(_train->LocomotiveData->Reference);
}

int TrainCargoManager::CraneTimeForPower() const {
    return Require(_train->Services().CargoCraneModel).GetTotalManipulationTimeWithTrain(Power());
}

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
    int maximum = Power();
    // Without a crane or a basic wagon the platform sets no limit of its own.
    if (services.CargoCraneModel != nullptr && basicDefinition) {
        maximum =
            std::min(maximum, services.CargoCraneModel->GetMaxWagonCountOnPeron(&advancedWagons, *basicDefinition));
    }
    int cargoLeft = cargoToLoad != 0 ? cargoToLoad : GetRemainingCargoCapacity();
    const bool shareCargo = _train->LocomotiveData ? _train->LocomotiveData->WagonCapacity >= 1 : cargoToLoad >= 1;
    convoy->ClearWagonData();
    // A wagon without capacity shows empty instead of dividing by zero.
    const auto fill = [](int load, int capacity) {
        return capacity > 0 ? static_cast<float>(load) / static_cast<float>(capacity) : 0.0f;
    };
    int added = 0;
    for (const WagonData& entry : advancedWagons) {
        if (entry.Amount < 1 || added >= maximum) continue;
        if (definitions == nullptr || !entry.DefinitionId.HasValue()) continue;
        const auto definition = definitions->Find<::Definitions::WagonDefinition>(entry.DefinitionId.Id());
        if (!definition) continue;
        for (int i = 0; i < entry.Amount && added < maximum; ++i) {
            int load = definition->Capacity;
            if (shareCargo) {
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
    // Only a cargo train's loading is timed here.
    if (!_train->LocomotiveData) return;
    const PresentationServices& services = _train->Services();
    const int total = CraneTimeForPower();
    if (const AIConvoyData* convoy = _train->ConvoyData()) {
        StartLoadingAnimation(CalculateLoadingWagonTimes(static_cast<float>(total), *convoy));
    }
    std::string material;
    if (services.JobModel != nullptr && _train->LocomotiveData->JobDefinitionId.HasValue()) {
        if (const auto* job = services.JobModel->GetJobData(_train->LocomotiveData->JobDefinitionId)) {
            if (job->MaterialProgress.DefinitionId.HasValue()) material = job->MaterialProgress.DefinitionId.Id();
        }
    }
    _wagonAnimFinishedTime = services.ServerNow().AddSeconds(total);
    StartLoadTimer(static_cast<float>(total), material);
    auto& scheduler = Require(services.Scheduler);
    if (_regularLoadingScheduler) _regularLoadingScheduler->Dispose();
    _regularLoadingScheduler = scheduler.ScheduleOnce(
        Quarrowe::Common::UpdateScheduler::ScheduledUpdate::FromCallable(_train,
                                                                         [this] {
                                                                             _regularLoadingScheduler.reset();
                                                                             if (_loadingFinishedCallback)
                                                                                 _loadingFinishedCallback();
                                                                             OnTrainLoadingAnimationEnded();
                                                                         }),
        static_cast<double>(total));
    if (_train->_trainIsSpedUp) SpeedUpLoading();
    if (services.Definitions != nullptr && _train->_markerManager) {
        _train->_markerManager->SetMarkerOffset(
            ::Definitions::GameSettingDefinitionExtension::GetMarkerOffset(*services.Definitions, _loadingRailId));
    }
}

void TrainCargoManager::StartLoadingAnimation(std::vector<WagonTime> list) {
    if (list.empty()) return;
    const WagonTime first = list.front();
    list.erase(list.begin());
    IRailroadVehicle* wagon = first.Wagon;
    if (wagon == nullptr) {
        StartLoadingAnimation(std::move(list));
        return;
    }
    std::string name;
    Engine::Vector3 position;
    if (Engine::Transform* transform = wagon->Transform()) {
        position = transform->Position();
        if (Engine::SceneObject* object = transform->SceneObject()) name = object->Name();
    }
    const bool grab = name.find("hopper") != std::string::npos || name.find("flatcar") != std::string::npos;
    if (Quarrowe::Common::EventAggregator* bus = _train->Bus()) {
        bus->Trigger(
            Train::TrainEvents::WagonCargoActionStartedEvent(_loadingRailId, position, first.Seconds, grab, false));
    }
    if (wagon->RelativeLoad() == 0.0f) wagon->SetRelativeLoad(-0.5f);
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
    _loadingTimerIsActive = true;
}

void TrainCargoManager::OnTrainLoadingAnimationEnded() {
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

void TrainCargoManager::SpeedUpLoading() {
    KillWagonTween();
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
        if (!points.empty() && points.back() != nullptr) points.back()->Unoccupy(convoy->ConvoyHash);
    }
    _train->SpeedUpTrainMovement();
    if (_train->LocomotiveData && convoy != nullptr) StartLoadingAnimation(CalculateLoadingWagonTimes(0.0f, *convoy));
    OnTrainLoadingAnimationEnded();
}

} // namespace Game::Presentation::Trainyard
