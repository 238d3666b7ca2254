#include "Scripts/Game/Presentation/Managers/PassengerTrainBuilderManager.h"

#include "Quarrowe.Common.Popups/IPopupManager.h"
#include "Scripts/Game/Model/PassengerStation/PassengerStationCommands.h"
#include "Scripts/Game/Model/Trainyard/Rails/TrainyardUtils.h"
#include "Scripts/Game/Presentation/Managers/ManagerInterfaces.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"
#include "Scripts/Game/Presentation/Managers/TrainyardManager.h"
#include "Scripts/Game/Presentation/Popups/PassengersStation/PassengersStationPopupParameters.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/TrainAI/Management/TrainyardRailsManager.h"
#include "Scripts/Game/Presentation/TrainAI/Station/TrainyardStation.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupActions.h"

namespace Game::Presentation::Managers {

using Game::Model::Trainyard::TrainyardUtils;

namespace {
constexpr float FloatingTextSeconds = 2.0F;
const Engine::Vector3 BuildRailFocusOffset{-10.0F, 0.0F, 0.0F};
} // namespace

void PassengerTrainBuilderManagerBehaviour::SetTrainyardStation(TrainAI::TrainyardStation* station) {
    _station = Engine::Ref<Engine::Component>(station);
}

TrainAI::TrainyardStation* PassengerTrainBuilderManagerBehaviour::Station() const {
    if (auto* station = dynamic_cast<TrainAI::TrainyardStation*>(_station.Get())) return station;
    // The station can hand itself over before this component has registered with its manager:
    // the trainyard manager knows it then.
    PresentationContext* context = Context();
    Managers::TrainyardManager* trainyard = context != nullptr ? context->TrainyardManager() : nullptr;
    return trainyard != nullptr ? trainyard->GetTrainyardStation() : nullptr;
}

void PassengerTrainBuilderManagerBehaviour::Start() {
    RegisterEvent<&PassengerTrainBuilderManagerBehaviour::OnDispatchStartEvent>();
    RegisterEvent<&PassengerTrainBuilderManagerBehaviour::OnJobSelectionStart>();
    RegisterEvent<&PassengerTrainBuilderManagerBehaviour::OnJobSelected>();
    RegisterEvent<&PassengerTrainBuilderManagerBehaviour::OnPassengerTrainSelected>();
    RegisterEvent<&PassengerTrainBuilderManagerBehaviour::OnPassengerTrainDispatch>();
    // Heard at all times: without a held rail a cancel has nothing to free.
    RegisterEvent<&PassengerTrainBuilderManagerBehaviour::OnLocomotiveSelectionCanceled>();
    _registered = true;
    ManagerBehaviourBase<PassengerTrainBuilderManager>::Start();
}

void PassengerTrainBuilderManagerBehaviour::OnDestroy() {
    if (!_registered) return;
    _registered = false;
    UnregisterEvent<&PassengerTrainBuilderManagerBehaviour::OnDispatchStartEvent>();
    UnregisterEvent<&PassengerTrainBuilderManagerBehaviour::OnJobSelectionStart>();
    UnregisterEvent<&PassengerTrainBuilderManagerBehaviour::OnJobSelected>();
    UnregisterEvent<&PassengerTrainBuilderManagerBehaviour::OnPassengerTrainSelected>();
    UnregisterEvent<&PassengerTrainBuilderManagerBehaviour::OnPassengerTrainDispatch>();
    UnregisterEvent<&PassengerTrainBuilderManagerBehaviour::OnLocomotiveSelectionCanceled>();
}

void PassengerTrainBuilderManagerBehaviour::OnDispatchStartEvent(const Events::OnPassengerTrainDispatchStartEvent& evt) {
    PresentationContext* context = Context();
    if (context == nullptr || context->Services().NewPopups == nullptr) return;
    context->Services().NewPopups->Open(Popups::PassengersStationPopupParameters{evt.JobData});
}

void PassengerTrainBuilderManagerBehaviour::OnJobSelectionStart(const Events::OnJobSelectionStartEvent&) { ClearRail(); }

void PassengerTrainBuilderManagerBehaviour::OnJobSelected(const Events::OnJobSelectedEvent& evt) {
    Game::Model::Trainyard::RailPoint* railPoint = _buildingInstance ? _buildingInstance->RailPoint.Get() : nullptr;
    if (railPoint == nullptr || railPoint->IsOccupied()) {
        railPoint = nullptr;
        TrainAI::TrainyardStation* station = Station();
        TrainAI::TrainyardRailsManager* rails = station != nullptr ? station->RailsManager() : nullptr;
        if (rails != nullptr) {
            const auto free = rails->GetUnoccupiedPointsOfTypeAndCategory(
                Game::Model::Trainyard::RailPointTypeEnum::Unload, Game::Model::Trainyard::RailPointCategoryEnum::Passenger);
            if (free && !free->empty()) railPoint = free->front();
        }
    }
    if (railPoint == nullptr) {
        if (evt.ShowWarningMessage) UI::Popup::PopupActions::ShowFloatingText(Context(), "GUI194", FloatingTextSeconds);
        if (evt.OnBuildTrainFailed) evt.OnBuildTrainFailed();
        return;
    }
    auto instance = std::make_shared<PassengerTrainBuildingInstance>();
    instance->RailPoint = Engine::Ref<Game::Model::Trainyard::RailPoint>(railPoint);
    railPoint->OccupyBy(TrainyardUtils::BUILDING_TRAIN_HASH);
    PresentationContext* context = Context();
    if (context != nullptr) {
        const PresentationServices& services = context->Services();
        if (services.CommandProcessor != nullptr) {
            services.CommandProcessor->Process(Game::Model::PassengerStation::PassengerJobDispatchingWizardSetupRailInput{
                Game::Model::Identifiers::RailId(railPoint->GetRailId())});
        }
        if (services.CameraManager != nullptr) {
            services.CameraManager->ActivatePreset(CameraPresetTypeEnum::pass, railPoint->Transform(), BuildRailFocusOffset,
                                                   nullptr, false);
        }
    }
    instance->JobId = evt.JobId;
    instance->MaterialId = evt.MaterialId;
    _buildingInstance = std::move(instance);
    if (evt.OnBuildTrainCreated) evt.OnBuildTrainCreated();
}

void PassengerTrainBuilderManagerBehaviour::OnPassengerTrainSelected(const Events::OnPassengerTrainSelectedEvent& evt) {
    if (!_buildingInstance) return;
    _buildingInstance->PassengerTrainReference = evt.ReferenceId;
    _buildingInstance->PassengerTrainId = evt.PassengerTrainId;
    _buildingInstance->PassengerTrainAssetName = evt.PassengerTrainAssetName;
}

void PassengerTrainBuilderManagerBehaviour::OnLocomotiveSelectionCanceled(
    const Events::OnPassengerTrainSelectionCanceledEvent&) {
    ClearRail();
}

void PassengerTrainBuilderManagerBehaviour::OnPassengerTrainDispatch(const Events::OnPassengerTrainDispatchEvent&) {
    // No train stands on the held rail to load there: the rail goes back at once.
    ClearRail();
    _buildingInstance.reset();
}

void PassengerTrainBuilderManagerBehaviour::ClearRail() {
    if (!_buildingInstance) return;
    if (Game::Model::Trainyard::RailPoint* point = _buildingInstance->RailPoint.Get()) {
        if (point->IsOccupiedBy(TrainyardUtils::BUILDING_TRAIN_HASH)) point->Unoccupy(TrainyardUtils::BUILDING_TRAIN_HASH);
    }
}

void PassengerTrainBuilderManager::StartBuildingTrain(Game::Model::Trainyard::RailPoint* railPoint,
                                                      const std::optional<Game::Model::Job::JobData>& jobData) {
    (void)railPoint;
    (void)jobData;
    TriggerEvent(TrainBuilder::PassengerTrainBuilderEvents::OnPassengerTrainDispatchEvent{});
}

void PassengerTrainBuilderManager::SetTrainyardStation(TrainAI::TrainyardStation* station) {
    if (PassengerTrainBuilderManagerBehaviour* behaviour = ActiveBehaviour()) behaviour->SetTrainyardStation(station);
}

} // namespace Game::Presentation::Managers
