#include "Scripts/Game/Presentation/UI/Popups/FuelStationUpgrade/FuelStationUpgradePopupBehaviour.h"

#include "Quarrowe.Common.UpdateScheduler/Scheduler.h"
#include "Scripts/Game/Model/ClientStorage/IClientStorageDataModel.h"
#include "Scripts/Game/Model/Era/IEraModel.h"
#include "Scripts/Game/Model/FuelStation/IFuelStationModel.h"
#include "Scripts/Game/Model/IGameModelContext.h"
#include "Scripts/Game/Model/Trainyard/BuildingUpgradeInputs.h"
#include "Scripts/Game/Model/Trainyard/TrainYardBuildingIds.h"
#include "Scripts/Game/Model/ValueObjects/Material.h"
#include "Scripts/Game/Model/Warehouse/IWarehouseModel.h"
#include "Scripts/Game/Model/Warehouse/MaterialIds.h"
#include "Scripts/Game/Presentation/Managers/ManagerInterfaces.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupActions.h"
#include "Scripts/Utils/NumberExtensions.h"
#include "System/String.h"

namespace Game::Presentation::UI::Popups {

namespace {

using Update = Quarrowe::Common::UpdateScheduler::ScheduledUpdate;
using Game::Model::ValueObjects::UISoundEffects;
namespace Actions = UI::Popup::PopupActions;
using ::Utils::NumberExtensions;

} // namespace

void FuelStationUpgradePopupBehaviour::Init() {
    const Engine::Ref<FuelStationUpgradePopupBehaviour> self(this);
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
    const auto* models = context != nullptr ? context->Services().GameModel : nullptr;
    if (models == nullptr) return;
    _fuelStationModel = models->GetReadOnly<Game::Model::FuelStation::IFuelStationModel>();
    if (_fuelStationModel == nullptr) return;
    if (const auto next = _fuelStationModel->NextLevelDefinition()) {
        if (auto* storage = models->GetReadOnly<Game::Model::ClientStorageData::IClientStorageDataModel>())
            storage->SetTrainYardBuildingUpgradeSeen(Game::Model::Trainyard::TrainYardBuildingIds::FuelingStation,
                                                     next->Level);
    }
    SetupPopupData();
}

void FuelStationUpgradePopupBehaviour::SetupPopupData() {
    PresentationContext* context = Base::Context();
    if (_fuelStationModel == nullptr) return;
    const auto current = _fuelStationModel->LevelDefinition();
    const auto next = _fuelStationModel->NextLevelDefinition();
    if (_fuelStationModel->CanFinishUpgrade()) {
        FinishUpgrade();
        return;
    }
    // Without a next level (the opening button is not interactable then) the current row stands for it.
    const auto& shownNext = next != nullptr ? next : current;
    if (current != nullptr) {
        SetFromTo(_levelFromTo.Get(), NumberExtensions::ToCV3Format(current->Level),
                  NumberExtensions::ToCV3Format(shownNext->Level));
        // The next capacity as a plain integer, without digit grouping.
        SetFromTo(_fuelCapacityFromTo.Get(), NumberExtensions::ToCV3Format(current->Capacity),
                  System::String::Format("{0} {1}", shownNext->Capacity, Actions::Translate(context, "GUI107")));
        // The current level's refuel interval in hours, with its fraction.
        const float hours = static_cast<float>(current->FuelRegenInterval) / 60.0F / 60.0F;
        SetFromTo(_fuelDeliveryFromTo.Get(), NumberExtensions::ToCV3Format(current->FuelRegenAmount),
                  System::String::Format("{0} {1}/{2}h", NumberExtensions::ToCV3Format(shownNext->FuelRegenAmount),
                                         Actions::Translate(context, "GUI164"), hours));
    }
    SetupRequirements();
    SetupPremiumUpgradeButton();
    if (auto* layout = _mainContentLayout.Get()) layout->Align();
    Schedule(Update::Bind<&FuelStationUpgradePopupBehaviour::Refresh>(this), 0.0, 1.0);
}

void FuelStationUpgradePopupBehaviour::SetupRequirements() {
    const auto next = _fuelStationModel != nullptr ? _fuelStationModel->NextLevelDefinition() : nullptr;
    if (next == nullptr) return;
    SetupUpgradeRequirements(next->UpgradePrice().Items(), next->RequiredEraYear());
}

void FuelStationUpgradePopupBehaviour::SetupPremiumUpgradeButton() {
    auto* tooltip = _premiumUpgradeTooltip.Get();
    if (tooltip == nullptr) return;
    const auto next = _fuelStationModel != nullptr ? _fuelStationModel->NextLevelDefinition() : nullptr;
    if (IsUpgrading() || next == nullptr) {
        tooltip->SceneObject()->SetActive(false);
        return;
    }
    tooltip->SceneObject()->SetActive(true);
    PresentationContext* context = Base::Context();
    const auto* models = context != nullptr ? context->Services().GameModel : nullptr;
    const auto* era = models != nullptr ? models->GetReadOnly<Game::Model::Era::IEraModel>() : nullptr;
    const auto& eraYear = next->GemRequiredEraYear();
    tooltip->SetAvailable(era != nullptr && era->VisitedEraYear(eraYear), eraYear,
                          SharedWidgets::PremiumUpgradeTooltipBehaviour::UpgradeType::Upgrade);
    tooltip->SetCostAmount(next->GemPrice().GetMaterialAmount(Game::Model::Warehouse::MaterialIds::Gems));
}

void FuelStationUpgradePopupBehaviour::Refresh() {
    PresentationContext* context = Base::Context();
    if (_fuelStationModel == nullptr || context == nullptr) return;
    const System::DateTime finishAt = _fuelStationModel->UpgradeFinishedAt();
    if (finishAt > System::DateTime() && context->Services().ServerNow() >= finishAt) {
        FinishUpgrade();
        return;
    }
    if (auto* button = _upgradeButton.Get()) button->SetInteractable(_fuelStationModel->CanUpgrade());
    SetPopupState();
}

void FuelStationUpgradePopupBehaviour::SetPopupState() {
    auto* states = _stateManager.Get();
    const auto next = _fuelStationModel != nullptr ? _fuelStationModel->NextLevelDefinition() : nullptr;
    const std::int32_t duration = next != nullptr ? next->UpgradeDuration : 0;
    if (IsUpgrading()) {
        if (states != nullptr && !states->IsStateCurrent(_upgradeInProgressState)) states->ChangeStateTo(_upgradeInProgressState);
        SetRemainingUpgradeTimer(_fuelStationModel->UpgradeFinishedAt(), duration);
    } else {
        if (states != nullptr && !states->IsStateCurrent(_defaultState)) states->ChangeStateTo(_defaultState);
        SetUpgradeTime(duration);
    }
}

bool FuelStationUpgradePopupBehaviour::IsUpgrading() const {
    return _fuelStationModel != nullptr && _fuelStationModel->IsUpgrading();
}

void FuelStationUpgradePopupBehaviour::OnUpgradeClicked(bool isEnabled) {
    PresentationContext* context = Base::Context();
    if (!isEnabled || _fuelStationModel == nullptr || !_fuelStationModel->CanUpgrade()) {
        Actions::ShowFloatingText(context, "GUI165", 2.0F);
        return;
    }
    Actions::Process(context, Game::Model::Trainyard::FuelStationUpgradeInput{});
    SetupPremiumUpgradeButton();
    Refresh();
    Actions::PlaySound(context, UISoundEffects::ui_build_upgrade);
}

void FuelStationUpgradePopupBehaviour::OnUpgradeWithGems() {
    PresentationContext* context = Base::Context();
    Actions::Process(context, Game::Model::Trainyard::FuelStationUpgradeForGemsInput{});
    SetupPremiumUpgradeButton();
    Refresh();
    Actions::PlaySound(context, UISoundEffects::ui_build_upgrade);
}

void FuelStationUpgradePopupBehaviour::OnSpeedUpUpgradeClicked() {
    PresentationContext* context = Base::Context();
    if (!IsUpgrading()) {
        Actions::ShowFloatingText(context, "GUI165", 2.0F);
        return;
    }
    Actions::Process(context, Game::Model::Trainyard::FuelStationSpeedUpUpgradeInput{});
    Actions::PlaySound(context, UISoundEffects::ui_building_speedup);
    Actions::CloseAll();
}

void FuelStationUpgradePopupBehaviour::FinishUpgrade() {
    PresentationContext* context = Base::Context();
    Unschedule(Update::Bind<&FuelStationUpgradePopupBehaviour::Refresh>(this));
    Actions::CloseAll();
    if (auto* popups = context != nullptr ? context->Services().AutoPopupManager : nullptr) popups->OpenFuelStationPopup();
}

bool FuelStationUpgradePopupBehaviour::CanAffordGemUpgrade() const {
    PresentationContext* context = Base::Context();
    const auto* warehouse = context != nullptr ? context->Services().WarehouseModel : nullptr;
    const auto next = _fuelStationModel != nullptr ? _fuelStationModel->NextLevelDefinition() : nullptr;
    if (warehouse == nullptr || next == nullptr) return false;
    const auto& gems = Game::Model::Warehouse::MaterialIds::Gems;
    return warehouse->HasEnough(Game::Model::ValueObjects::Material(gems, next->GemPrice().GetMaterialAmount(gems)));
}

void FuelStationUpgradePopupBehaviour::OnClosed() {
    Base::OnClosed();
    if (auto* tooltip = _premiumUpgradeTooltip.Get()) tooltip->RemoveButtonListener();
    if (auto* button = _upgradeButton.Get()) button->RemoveAllListeners();
    if (auto* speedUp = _speedUpButton.Get()) speedUp->CleanUp();
    if (auto* closeAll = _closeAllButton.Get()) closeAll->RemoveAllListeners();
    Unschedule(Update::Bind<&FuelStationUpgradePopupBehaviour::Refresh>(this));
}

} // namespace Game::Presentation::UI::Popups
