// The station shortcuts of the auto-popup manager, the depot hand-off of a newly bought train and
// the camera-follow handler.
#include <utility>

#include "Engine/Ref.h"
#include "Quarrowe.Common.Application/Events/EventAggregator.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "Quarrowe.Common.Popups/IPopupManager.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/JobDefinition.h"
#include "Scripts/Definitions/LocomotiveDefinition.h"
#include "Scripts/Definitions/LocomotiveStatDefinition.h"
#include "Scripts/Definitions/PassengerTrainDefinition.h"
#include "Scripts/Game/Model/CargoCrane/ICargoCraneModel.h"
#include "Scripts/Game/Model/Era/IEraModel.h"
#include "Scripts/Game/Model/Job/JobModel.h"
#include "Scripts/Game/Model/Locomotive/LocomotiveModel.h"
#include "Scripts/Game/Model/MegaJob/LocomotiveMegaJobEvents.h"
#include "Scripts/Game/Model/PassengerStation/IPassengerStationModel.h"
#include "Scripts/Game/Model/PassengerTrain/IPassengerTrainModel.h"
#include "Scripts/Game/Model/TrainRoute/TrainRouteModel.h"
#include "Scripts/Game/Model/Trainyard/IUpgradableBuildingModel.h"
#include "Scripts/Game/Presentation/Managers/AutoPopupManager.h"
#include "Scripts/Game/Presentation/Managers/ManagerInterfaces.h"
#include "Scripts/Game/Presentation/Popups/BuildingPopupParameters.h"
#include "Scripts/Game/Presentation/Popups/PopupBehaviours.h"
#include "Scripts/Game/Presentation/Popups/ShopPopupParameters.h"
#include "Scripts/Game/Presentation/TrainAI/Station/ITrainyardStation.h"
#include "System/Exception.h"

namespace Game::Presentation::Managers {

namespace Ids = Game::Model::Identifiers;
using ::Definitions::JobTypeEnum;
using Game::Model::Trainyard::RailPointCategoryEnum;
using Game::Model::Trainyard::RailPointTypeEnum;
using Quarrowe::Common::Popups::PopupOptions;

// Off the station screen the method passes itself to NavigateFirst as a callback and returns, so
// the whole call starts again from the top when the callback runs. The screen check and the level
// check are then made afresh, against the state at that moment and not the one at the first
// request. The station shortcuts below, down to OpenPassengerAutomation, follow the same pattern.
void AutoPopupManager::OpenFuelStationUpgrade() {
    if (!IsStationScreenActive()) {
        NavigateFirst(Guarded([](AutoPopupManager& self) { self.OpenFuelStationUpgrade(); }));
        return;
    }
    // The level picks the popup: at level 0 the ordinary fuel station popup opens, from level 1 on
    // the upgrade popup does.
    if (Require(_services.FuelStationBuilding).LevelDefinition().Level < 1) {
        OpenFuelStationPopup();
        return;
    }
    Require(_services.NewPopups).Open(Popups::FuelStationUpgradePopupParameters{}, PopupOptions::HideCoveredInstantly);
}

// Follows OpenFuelStationUpgrade with the crane's level deciding: below 1 the call ends in
// OpenCargoCranePopup, from 1 on the upgrade popup opens, here without a popup option.
void AutoPopupManager::OpenCargoCraneUpgradePopup() {
    if (!IsStationScreenActive()) {
        NavigateFirst(Guarded([](AutoPopupManager& self) { self.OpenCargoCraneUpgradePopup(); }));
        return;
    }
    if (Require(_services.CargoCraneBuilding).LevelDefinition().Level < 1) {
        OpenCargoCranePopup();
        return;
    }
    Require(_services.NewPopups).Open(Popups::CargoCraneUpgradePopupParameters{});
}

// Opens no popup itself. On the station screen it only triggers an event that carries the id, and
// the listeners of that event do the rest.
void AutoPopupManager::OpenMegaJob(const Ids::MegaJobIdentifiers::LocomotiveMegaJobId& megaJobId) {
    if (!IsStationScreenActive()) {
        // The id is captured by value, because the parameter is a reference that may be gone when
        // the callback runs. The same goes for any id or string handed to NavigateFirst.
        NavigateFirst(Guarded([megaJobId](AutoPopupManager& self) { self.OpenMegaJob(megaJobId); }));
        return;
    }
    Require(_services.EventAggregator)
        .Trigger(Game::Model::MegaJob::LocomotiveMegaJobEvents::StartMegaJobFromRegionMapEvent{megaJobId});
}

void AutoPopupManager::OpenFactoryWithIdInStation(const FactoryId& factoryId) {
    if (!IsStationScreenActive()) {
        NavigateFirst(Guarded([factoryId](AutoPopupManager& self) { self.OpenFactoryWithIdInStation(factoryId); }));
        return;
    }
    Require(_services.IndustrialZoneManager).OpenFactoryWithId(factoryId);
}

// Opens the screen that serves a job, chosen by the job's type. An empty jobId is allowed: jobData
// then stays empty and fallbackJobType decides. The filter item matters only for cargo and raw
// material jobs; the passenger branch ignores it.
void AutoPopupManager::OpenJob(const JobId& jobId, const std::string& preselectedFilterItemId,
                               JobTypeEnum fallbackJobType) {
    std::optional<Game::Model::Job::JobData> jobData;
    if (jobId) {
        // The lookup comes before the screen check, so an id without a job ends here and causes no
        // navigation. After a navigation the callback repeats the lookup, so a job that has
        // disappeared in the meantime opens nothing.
        const Game::Model::Job::JobData* open = Require(_services.JobModel).GetJobData(jobId);
        if (open == nullptr) return;
        // Keeps a copy of the job, so the code below does not depend on the model's pointer.
        jobData = *open;
    }
    if (!IsStationScreenActive()) {
        NavigateFirst(Guarded([jobId, preselectedFilterItemId, fallbackJobType](AutoPopupManager& self) {
            self.OpenJob(jobId, preselectedFilterItemId, fallbackJobType);
        }));
        return;
    }
    const JobTypeEnum type = jobData ? ::Definitions::JobDefinitionExtension::GetJobType(Require(_services.Definitions),
                                                                                         jobData->DefinitionId)
                                     : fallbackJobType;
    switch (type) {
    case JobTypeEnum::cargo:
    case JobTypeEnum::raw_material:
        Require(_services.TrainBuilderManager).StartBuildingTrain(jobData, preselectedFilterItemId);
        break;
    // Without a job the passenger station gets an empty id. With fallbackJobType passenger and an
    // empty jobId, for example, the call becomes OpenPassengerStation(JobId(), false, nullptr).
    case JobTypeEnum::passenger: OpenPassengerStation(jobData ? jobData->DefinitionId : JobId(), false, nullptr); break;
    default: break;
    }
}

void AutoPopupManager::OpenTrainList(int initialTab) {
    if (!IsStationScreenActive()) {
        NavigateFirst(Guarded([initialTab](AutoPopupManager& self) { self.OpenTrainList(initialTab); }));
        return;
    }
    Require(_services.NewPopups).Open(Popups::TrainListPopupParameters{initialTab});
}

void AutoPopupManager::OpenEraPass(const EraId& eraId) {
    if (!IsStationScreenActive()) {
        NavigateFirst(Guarded([eraId](AutoPopupManager& self) { self.OpenEraPass(eraId); }));
        return;
    }
    Require(_services.NewPopups).Open(Popups::EraPassPopupParameters{eraId});
}

void AutoPopupManager::OpenCargoAutomation() {
    if (!IsStationScreenActive()) {
        NavigateFirst(Guarded([](AutoPopupManager& self) { self.OpenCargoAutomation(); }));
        return;
    }
    Require(_services.NewPopups).Open(Popups::AutomatizationCargoLocationPopupParameters{});
}

void AutoPopupManager::OpenPassengerAutomation() {
    if (!IsStationScreenActive()) {
        NavigateFirst(Guarded([](AutoPopupManager& self) { self.OpenPassengerAutomation(); }));
        return;
    }
    Require(_services.NewPopups).Open(Popups::AutomatizationPassengersLocationPopupParameters{});
}

// Decides what to show for a job's train and stores it in show, which runs at once on the station
// screen or after navigation elsewhere. The train list is the default; it is replaced only when
// the train stands at an unload point and the transform of that point is found.
void AutoPopupManager::ShowArrivedTrainOrTrainList(const JobId& jobId, int initialTab) {
    std::function<void()> show = Guarded([initialTab](AutoPopupManager& self) { self.OpenTrainList(initialTab); });
    const Game::Model::TrainRoute::TrainRouteData* route =
        Require(_services.TrainRouteModel).GetTrainRouteByJobId(jobId);
    // A job without a route is logged but still leads to the train list, so the player's request
    // is not dropped.
    if (!route) {
        Log::Error("[AutoPopupManager.ShowArrivedTrainOrTrainList] trainRouteData is null, JobDefinitionId: " +
                   jobId.ToString());
    } else {
        TrainAI::ITrainyardStation& station = Require(Require(_services.TrainyardManager).Station());
        const Ids::TrainReference& train = route->TrainReference;
        if (station.IsTrainAtUnloadPoint(train)) {
            Engine::Transform* point = nullptr;
            std::function<TrainAI::ITrainyardTrain*(TrainAI::ITrainyardStation&)> findTrain;
            // A train may be identified by a locomotive or by a passenger train reference. The
            // cargo rail is tried first; if the crane model knows no rail for the locomotive,
            // point stays null.
            if (train.LocomotiveReferenceId()) {
                if (const auto rail =
                        Require(_services.CargoCraneModel).GetCargoRailIdByReferenceId(train.LocomotiveReferenceId())) {
                    point =
                        station.GetRailPointTransform(RailPointCategoryEnum::Cargo, *rail, RailPointTypeEnum::Unload);
                }
                findTrain = [reference = train.LocomotiveReferenceId()](TrainAI::ITrainyardStation& s) {
                    return s.GetCargoTrainByLocomotiveReferenceId(reference);
                };
            }
            // Runs only while the cargo lookup has given no point. It sets findTrain again along
            // with point, so the camera target and the train to click come from the same kind of
            // rail.
            if (point == nullptr && train.PassengerTrainReferenceId()) {
                if (const auto rail = Require(_services.PassengerStationModel)
                                          .GetPassengerRailIdByReference(train.PassengerTrainReferenceId())) {
                    point = station.GetRailPointTransform(RailPointCategoryEnum::Passenger, *rail,
                                                          RailPointTypeEnum::Unload);
                }
                findTrain = [reference = train.PassengerTrainReferenceId()](TrainAI::ITrainyardStation& s) {
                    return s.GetPassengerTrainByLocomotiveReferenceId(reference);
                };
            }
            if (point != nullptr) {
                // This may run much later, after a navigation, so it keeps a Ref to the point and
                // a finder that works by reference id, not pointers to the station or the train.
                show = Guarded([target = Engine::Ref<Engine::Transform>(point), findTrain](AutoPopupManager& self) {
                    Require(self._services.EventAggregator)
                        .Trigger(std::make_shared<Camera::WorldCameraEvents::CameraFocusEvent>(target));
                    // The station and the train are looked up again here, since either may have
                    // changed since the choice was made. If one is missing, or the train is
                    // destroyed, the camera focus has still been requested and only the click is
                    // left out.
                    TrainAI::ITrainyardStation* current = Require(self._services.TrainyardManager).Station();
                    TrainAI::ITrainyardTrain* found = current == nullptr ? nullptr : findTrain(*current);
                    if (found != nullptr && !found->IsDestroyed()) found->ClickOnTrain();
                });
            }
        }
    }
    // On the station screen the navigator would only close the popups; the choice runs at once.
    if (IsStationScreenActive()) {
        show();
        return;
    }
    NavigateFirst(std::move(show));
}

// Needs no station screen. A visible market popup that is not a separated market is switched to
// the gem category in place; in every other case OpenMarketOnGems takes over.
void AutoPopupManager::OpenMarketPopupCategoryGems() {
    auto& popups = Require(_services.NewPopups);
    if (popups.IsVisible(Popups::MarketPopupParameters::PopupId, 0)) {
        auto* market = popups.Get<Popups::MarketPopupBehaviour>(0);
        if (market != nullptr && !market->IsSeparatedMarket()) {
            market->ChangeCategory(Popups::MarketCategoryDefinition::CATEGORY_GEM);
            return;
        }
    }
    OpenMarketOnGems();
}

// Starts the depot hand-off for a locomotive that has just received its id. The order of the
// checks matters: during the train-buy cinematic nothing happens at all, while a call stopped by
// the depot check has already switched the era goal achievements off.
void AutoPopupManager::OnLocomotiveAssignId(
    Game::Model::Locomotive::LocomotiveModelEvents::LocomotiveAssignIdEvent evt) {
    if (Require(_services.CameraManager).IsInTrainBuyCinematic()) return;
    Require(_services.EventAggregator)
        .Trigger(Game::Model::Era::EraGoalEvents::EraGoalSetAchievementsEnabledEvent{false});
    // A set flag means that an earlier hand-off is still under way. If a second train gets its id
    // in that time, only the first one is shown in the depot.
    if (Require(_services.ScreenManager).ActiveScreen() == ScreenEnum::Depot || _goingToDepotCinematic) return;
    auto& definitions = Require(_services.Definitions);
    const Game::Model::Locomotive::LocomotiveData* data =
        Require(_services.LocomotiveModel).GetLocomotiveData(evt.LocomotiveReferenceId);
    // Missing data for an id that was just assigned is treated as an error, not as a case to skip
    // quietly.
    if (!data) throw System::NullReferenceException();
    Popups::LocomotiveDetailData detail;
    detail.LocomotiveReferenceId = evt.LocomotiveReferenceId;
    detail.LocomotiveDefinition = definitions.Get<::Definitions::LocomotiveDefinition>(evt.LocomotiveDefinitionId.Id());
    detail.LocomotiveStatDefinition =
        definitions.Get<::Definitions::LocomotiveStatDefinition>(data->StatDefinitionId.Id());
    StartDepotHandOff(Popups::LocomotiveDetailPopupParameters{0, {std::move(detail)}, false, true});
}

// The passenger counterpart of OnLocomotiveAssignId, with the same checks in the same order. Both
// share _goingToDepotCinematic, so a locomotive's hand-off also holds back a passenger train's and
// the other way round. A change to one handler usually belongs in the other too.
void AutoPopupManager::OnPassengerTrainAssignId(
    Game::Model::PassengerTrain::PassengerTrainModelEvents::PassengerTrainAssignIdEvent evt) {
    if (Require(_services.CameraManager).IsInTrainBuyCinematic()) return;
    Require(_services.EventAggregator)
        .Trigger(Game::Model::Era::EraGoalEvents::EraGoalSetAchievementsEnabledEvent{false});
    if (Require(_services.ScreenManager).ActiveScreen() == ScreenEnum::Depot || _goingToDepotCinematic) return;
    auto& definitions = Require(_services.Definitions);
    const auto data = Require(_services.PassengerTrainModel).GetPassengerTrainData(evt.PassengerTrainReferenceId);
    if (!data) throw System::NullReferenceException();
    Popups::LocomotiveDetailData detail;
    detail.PassengerTrainReferenceId = evt.PassengerTrainReferenceId;
    detail.PassengerTrainDefinition =
        definitions.Get<::Definitions::PassengerTrainDefinition>(evt.PassengerTrainDefinitionId.Id());
    detail.PassengerTrainStatDefinition =
        definitions.Get<::Definitions::PassengerTrainStatDefinition>(data->StatDefinitionId.Id());
    StartDepotHandOff(Popups::LocomotiveDetailPopupParameters{0, {std::move(detail)}, false, true});
}

void AutoPopupManager::StartDepotHandOff(Popups::LocomotiveDetailPopupParameters parameters) {
    // Set only once the parameters are built, so that a failed lookup blocks no later hand-off.
    _goingToDepotCinematic = true;
    // The guarded callback is what clears the flag. Until it runs, both assign handlers stop at
    // their depot check, so it must stay attached to every navigation started here.
    Require(_services.ScreenNavigatorManager)
        .NavigateToDepot(std::move(parameters), nullptr,
                         Guarded([](AutoPopupManager& self) { self._goingToDepotCinematic = false; }), false);
}

// Matters only while a train follow popup exists. When the camera starts to follow something other
// than the popup's train, a stop-follow event is triggered.
void AutoPopupManager::OnCameraStartFollowEvent(
    const std::shared_ptr<Camera::WorldCameraEvents::CameraStartFollowEvent>& evt) {
    auto* popup = Require(_services.NewPopups).Get<Popups::TrainFollowPopupBehaviour>(0);
    if (popup == nullptr) return;
    // Compares the objects themselves, so following the popup's own train changes nothing; two
    // empty references also count as equal.
    if (evt->FollowObject.Get() == popup->GetFollowedTrain().Get()) return;
    // The train button is hidden only for region trains, and before the stop event goes out, while
    // the popup is known to exist.
    if (evt->IsRegionTrain) popup->HideTrainButton();
    Require(_services.EventAggregator).Trigger(std::make_shared<Camera::WorldCameraEvents::CameraStopFollowEvent>());
}

} // namespace Game::Presentation::Managers
