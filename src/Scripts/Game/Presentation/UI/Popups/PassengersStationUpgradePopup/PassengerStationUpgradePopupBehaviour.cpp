#include "Scripts/Game/Presentation/UI/Popups/PassengersStationUpgradePopup/PassengerStationUpgradePopupBehaviour.h"

#include "Quarrowe.Common.UpdateScheduler/Scheduler.h"
#include "Scripts/Game/Model/ClientStorage/IClientStorageDataModel.h"
#include "Scripts/Game/Model/Era/IEraModel.h"
#include "Scripts/Game/Model/IGameModelContext.h"
#include "Scripts/Game/Model/PassengerStation/PassengerStationCommands.h"
#include "Scripts/Game/Model/PassengerStation/PassengerStationModel.h"
#include "Scripts/Game/Model/Trainyard/TrainYardBuildingIds.h"
#include "Scripts/Game/Model/ValueObjects/Material.h"
#include "Scripts/Game/Model/Warehouse/IWarehouseModel.h"
#include "Scripts/Game/Model/Warehouse/MaterialIds.h"
#include "Scripts/Game/Presentation/Managers/ManagerInterfaces.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupActions.h"
#include "Scripts/Utils/NumberExtensions.h"

namespace Game::Presentation::UI::Popups {

namespace {

using Update = Quarrowe::Common::UpdateScheduler::ScheduledUpdate;
using Game::Model::ValueObjects::UISoundEffects;
namespace Actions = UI::Popup::PopupActions;
namespace Station = Game::Model::PassengerStation;
using ::Utils::NumberExtensions;

// Null without a station model.
const Station::PassengerStationModel* StationModel(PresentationContext* context) {
    const auto* models = context != nullptr ? context->Services().GameModel : nullptr;
    if (models == nullptr) return nullptr;
    try {
        return &models->Require<Station::PassengerStationModel>();
    } catch (const System::NullReferenceException&) {
        return nullptr;
    }
}

} // namespace

void PassengerStationUpgradePopupBehaviour::Init() {
    const Engine::Ref<PassengerStationUpgradePopupBehaviour> self(this);
    if (auto* button = _upgradeButton.Get()) button->SetOnClickAction([self](bool isEnabled) {
            if (auto* popup = self.Get()) popup->OnUpgradeClicked(isEnabled);
        });
    if (auto* speedUp = _speedUpButton.Get()) speedUp->Initialize([self] {
            if (auto* popup = self.Get()) popup->OnSpeedUpUpgradeClicked();
        });
    if (auto* tooltip = _premiumUpgradeTooltip.Get()) tooltip->SetButton([self] {
            if (auto* popup = self.Get()) popup->OnUpgradeWithGems();
        });
    if (auto* closeAll = _closeAllButton.Get()) closeAll->SetOnClickAction([](bool) { Actions::CloseAll(); });
    PresentationContext* context = Base::Context();
    _passengerStationModel = StationModel(context);
    if (_passengerStationModel == nullptr) return;
    if (const auto next = _passengerStationModel->NextLevelDefinition()) {
        const auto* models = context->Services().GameModel;
        if (auto* storage = models->GetReadOnly<Game::Model::ClientStorageData::IClientStorageDataModel>())
            storage->SetTrainYardBuildingUpgradeSeen(Game::Model::Trainyard::TrainYardBuildingIds::PassengerStation,
                                                     next->Level);
    }
    SetupPopupData();
}

void PassengerStationUpgradePopupBehaviour::SetupPopupData() {
    PresentationContext* context = Base::Context();
    if (_passengerStationModel == nullptr) return;
    _levelDefinition = _passengerStationModel->LevelDefinition();
    _nextLevelDefinition = _passengerStationModel->NextLevelDefinition();
    if (_passengerStationModel->CanFinishUpgrade()) {
        FinishUpgrade();
        return;
    }
    // Without a next level the current row stands for it; the first refresh closes the screen.
    const auto& shownNext = _nextLevelDefinition != nullptr ? _nextLevelDefinition : _levelDefinition;
    if (_levelDefinition != nullptr) {
        SetFromTo(_levelFromTo.Get(), NumberExtensions::ToCV3Format(_levelDefinition->Level),
                  NumberExtensions::ToCV3Format(shownNext->Level));
        SetFromTo(_railsFromTo.Get(), NumberExtensions::ToCV3Format(_levelDefinition->UnloadRailsCount),
                  NumberExtensions::ToCV3Format(shownNext->UnloadRailsCount) + " " + Actions::Translate(context, "GUI011"));
        SetFromTo(_passengersFromTo.Get(), NumberExtensions::ToCV3Format(_levelDefinition->Capacity),
                  NumberExtensions::ToCV3Format(shownNext->Capacity));
    }
    SetupRequirements();
    SetupPremiumUpgradeButton();
    if (auto* layout = _mainContentLayout.Get()) layout->Align();
    Schedule(Update::Bind<&PassengerStationUpgradePopupBehaviour::Refresh>(this), 0.0, 1.0);
}

void PassengerStationUpgradePopupBehaviour::SetupRequirements() {
    if (_nextLevelDefinition == nullptr) return;
    SetupUpgradeRequirements(_nextLevelDefinition->UpgradePrice().Items(), _nextLevelDefinition->RequiredEraYear());
}

void PassengerStationUpgradePopupBehaviour::SetupPremiumUpgradeButton() {
    auto* tooltip = _premiumUpgradeTooltip.Get();
    if (tooltip == nullptr) return;
    if (IsUpgrading() || _nextLevelDefinition == nullptr) {
        tooltip->SceneObject()->SetActive(false);
        return;
    }
    tooltip->SceneObject()->SetActive(true);
    PresentationContext* context = Base::Context();
    const auto* models = context != nullptr ? context->Services().GameModel : nullptr;
    const auto* era = models != nullptr ? models->GetReadOnly<Game::Model::Era::IEraModel>() : nullptr;
    const auto& eraYear = _nextLevelDefinition->GemRequiredEraYear();
    tooltip->SetAvailable(era != nullptr && era->VisitedEraYear(eraYear), eraYear,
                          SharedWidgets::PremiumUpgradeTooltipBehaviour::UpgradeType::Upgrade);
    tooltip->SetCostAmount(_nextLevelDefinition->GemPrice().GetMaterialAmount(Game::Model::Warehouse::MaterialIds::Gems));
}

void PassengerStationUpgradePopupBehaviour::Refresh() {
    PresentationContext* context = Base::Context();
    if (_passengerStationModel == nullptr || context == nullptr) return;
    if (_passengerStationModel->NextLevelDefinition() == nullptr) {
        Unschedule(Update::Bind<&PassengerStationUpgradePopupBehaviour::Refresh>(this));
        this->CloseSelf();
        return;
    }
    const System::DateTime finishAt = _passengerStationModel->UpgradeFinishedAt();
    if (finishAt > System::DateTime() && context->Services().ServerNow() >= finishAt) {
        FinishUpgrade();
        return;
    }
    if (auto* button = _upgradeButton.Get()) button->SetInteractable(_passengerStationModel->CanUpgrade());
    SetPopupState();
}

void PassengerStationUpgradePopupBehaviour::SetPopupState() {
    auto* states = _stateManager.Get();
    const std::int32_t duration = _nextLevelDefinition != nullptr ? _nextLevelDefinition->UpgradeDuration : 0;
    if (IsUpgrading()) {
        if (states != nullptr && !states->IsStateCurrent(_upgradeInProgressState)) states->ChangeStateTo(_upgradeInProgressState);
        SetRemainingUpgradeTimer(_passengerStationModel->UpgradeFinishedAt(), duration);
    } else {
        if (states != nullptr && !states->IsStateCurrent(_defaultState)) states->ChangeStateTo(_defaultState);
        SetUpgradeTime(duration);
    }
}

// The session data's finish time is later than the server time.
bool PassengerStationUpgradePopupBehaviour::IsUpgrading() const {
    PresentationContext* context = Base::Context();
    return _passengerStationModel != nullptr && context != nullptr &&
           _passengerStationModel->UpgradeFinishedAt() > context->Services().ServerNow();
}

void PassengerStationUpgradePopupBehaviour::OnUpgradeClicked(bool isEnabled) {
    PresentationContext* context = Base::Context();
    if (!isEnabled || _passengerStationModel == nullptr || !_passengerStationModel->CanUpgrade()) {
        Actions::ShowFloatingText(context, "GUI165", 2.0F);
        return;
    }
    Actions::Process(context, Station::PassengerStationUpgradeInput{});
    if (_passengerStationModel->NextLevelDefinition() != nullptr) {
        SetupPremiumUpgradeButton();
        Refresh();
        Actions::PlaySound(context, UISoundEffects::ui_build_upgrade);
    } else {
        this->CloseSelf();
    }
}

void PassengerStationUpgradePopupBehaviour::OnUpgradeWithGems() {
    PresentationContext* context = Base::Context();
    Actions::Process(context, Station::PassengerStationUpgradeForGemsInput{});
    SetupPremiumUpgradeButton();
    Refresh();
    Actions::PlaySound(context, UISoundEffects::ui_build_upgrade);
}

void PassengerStationUpgradePopupBehaviour::OnSpeedUpUpgradeClicked() {
    PresentationContext* context = Base::Context();
    if (!IsUpgrading()) {
        Actions::ShowFloatingText(context, "GUI165", 2.0F);
        return;
    }
    Actions::Process(context, Station::PassengerStationSpeedUpUpgradeInput{});
    Actions::PlaySound(context, UISoundEffects::ui_building_speedup);
    Actions::CloseAll();
}

void PassengerStationUpgradePopupBehaviour::FinishUpgrade() {
    PresentationContext* context = Base::Context();
    Unschedule(Update::Bind<&PassengerStationUpgradePopupBehaviour::Refresh>(this));
    Actions::CloseAll();
    const auto& job = Parameters().SelectedJobData;
    if (auto* popups = context != nullptr ? context->Services().AutoPopupManager : nullptr)
        popups->OpenPassengerStation(job ? job->DefinitionId : Game::Model::Identifiers::JobId());
}

bool PassengerStationUpgradePopupBehaviour::CanAffordGemUpgrade() const {
    PresentationContext* context = Base::Context();
    const auto* warehouse = context != nullptr ? context->Services().WarehouseModel : nullptr;
    if (warehouse == nullptr || _nextLevelDefinition == nullptr) return false;
    const auto& gems = Game::Model::Warehouse::MaterialIds::Gems;
    return warehouse->HasEnough(
        Game::Model::ValueObjects::Material(gems, _nextLevelDefinition->GemPrice().GetMaterialAmount(gems)));
}

void PassengerStationUpgradePopupBehaviour::OnClosed() {
    Base::OnClosed();
    if (auto* tooltip = _premiumUpgradeTooltip.Get()) tooltip->RemoveButtonListener();
    if (auto* button = _upgradeButton.Get()) button->RemoveAllListeners();
    if (auto* speedUp = _speedUpButton.Get()) speedUp->CleanUp();
    if (auto* closeAll = _closeAllButton.Get()) closeAll->RemoveAllListeners();
    Unschedule(Update::Bind<&PassengerStationUpgradePopupBehaviour::Refresh>(this));
}

} // namespace Game::Presentation::UI::Popups
