#include "Scripts/Game/Presentation/UI/Popups/WarehouseUpgrade/WarehouseUpgradePopupBehaviour.h"

#include "Quarrowe.Common.Popups/IPopupManager.h"
#include "Quarrowe.Common.UpdateScheduler/Scheduler.h"
#include "Scripts/Game/Model/ClientStorage/IClientStorageDataModel.h"
#include "Scripts/Game/Model/Era/IEraModel.h"
#include "Scripts/Game/Model/IGameModelContext.h"
#include "Scripts/Game/Model/Trainyard/BuildingUpgradeInputs.h"
#include "Scripts/Game/Model/Trainyard/TrainYardBuildingIds.h"
#include "Scripts/Game/Model/ValueObjects/Material.h"
#include "Scripts/Game/Model/Warehouse/IWarehouseModel.h"
#include "Scripts/Game/Model/Warehouse/MaterialIds.h"
#include "Scripts/Game/Model/WarehouseSessionData.h"
#include "Scripts/Game/Presentation/Managers/ManagerInterfaces.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupActions.h"
#include "Scripts/Utils/NumberExtensions.h"

namespace Game::Presentation::UI::Popups {

namespace {

using Update = Quarrowe::Common::UpdateScheduler::ScheduledUpdate;
using Game::Model::ValueObjects::UISoundEffects;
namespace Actions = UI::Popup::PopupActions;
using ::Utils::NumberExtensions;

} // namespace

void WarehouseUpgradePopupBehaviour::Init() {
    if (auto* button = _upgradeButton.Get()) {
        button->SetOnClickAction([self = Engine::Ref<WarehouseUpgradePopupBehaviour>(this)](bool isEnabled) {
            if (auto* popup = self.Get()) popup->OnUpgradeClicked(isEnabled);
        });
    }
    const Engine::Ref<WarehouseUpgradePopupBehaviour> self(this);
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
    _warehouseModel = models->GetReadOnly<Game::Model::Warehouse::IWarehouseModel>();
    if (_warehouseModel == nullptr) return;
    if (const auto next = _warehouseModel->NextLevelDefinition()) {
        if (auto* storage = models->GetReadOnly<Game::Model::ClientStorageData::IClientStorageDataModel>())
            storage->SetTrainYardBuildingUpgradeSeen(Game::Model::Trainyard::TrainYardBuildingIds::Warehouse, next->Level);
    }
    SetupPopupData();
}

void WarehouseUpgradePopupBehaviour::SetupPopupData() {
    PresentationContext* context = Base::Context();
    const auto* models = context != nullptr ? context->Services().GameModel : nullptr;
    if (_warehouseModel == nullptr || models == nullptr) return;
    _levelDefinition = _warehouseModel->LevelDefinition();
    _nextLevelDefinition = _warehouseModel->NextLevelDefinition();
    if (const auto* era = models->GetReadOnly<Game::Model::Era::IEraModel>()) _playerEraYear = era->GetCurrentEraYear().Id();
    if (_warehouseModel->CanFinishUpgrade()) {
        ClaimUpgrade();
        return;
    }
    const std::int32_t level = _levelDefinition != nullptr ? _levelDefinition->Level : 0;
    const std::int32_t capacity = _levelDefinition != nullptr ? _levelDefinition->Capacity : 0;
    // Without a next level (the opening button is not interactable then) the current row stands for it.
    const std::int32_t nextLevel = _nextLevelDefinition != nullptr ? _nextLevelDefinition->Level : level;
    const std::int32_t nextCapacity = _nextLevelDefinition != nullptr ? _nextLevelDefinition->Capacity : capacity;
    SetFromTo(_levelFromTo.Get(), NumberExtensions::ToCV3Format(level), NumberExtensions::ToCV3Format(nextLevel));
    SetFromTo(_capacityFromTo.Get(), NumberExtensions::ToCV3Format(capacity), NumberExtensions::ToCV3Format(nextCapacity));
    SetupRequirements();
    SetupPremiumUpgradeButton();
    if (auto* layout = _mainContentLayout.Get()) layout->Align();
    ScheduleEachSecond(Update::Bind<&WarehouseUpgradePopupBehaviour::Refresh>(this));
}

void WarehouseUpgradePopupBehaviour::SetupRequirements() {
    if (_nextLevelDefinition == nullptr) return;
    SetupUpgradeRequirements(_nextLevelDefinition->UpgradePrice().Items(), _nextLevelDefinition->RequiredEraYear());
}

void WarehouseUpgradePopupBehaviour::SetupPremiumUpgradeButton() {
    auto* tooltip = _premiumUpgradeTooltip.Get();
    if (tooltip == nullptr) return;
    if (IsWarehouseUpgrading() || _nextLevelDefinition == nullptr) {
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

void WarehouseUpgradePopupBehaviour::Refresh() {
    PresentationContext* context = Base::Context();
    if (_warehouseModel == nullptr || context == nullptr) return;
    const System::DateTime finishAt = _warehouseModel->GetWarehouseData().UpgradeFinishedAt;
    if (finishAt > System::DateTime() && context->Services().ServerNow() >= finishAt) {
        this->CloseSelf();
        return;
    }
    if (auto* button = _upgradeButton.Get()) button->SetInteractable(_warehouseModel->CanUpgrade());
    SetPopupState();
}

void WarehouseUpgradePopupBehaviour::SetPopupState() {
    auto* states = _stateManager.Get();
    const std::int32_t duration = _nextLevelDefinition != nullptr ? _nextLevelDefinition->UpgradeDuration : 0;
    if (IsWarehouseUpgrading()) {
        if (states != nullptr && !states->IsStateCurrent(_upgradeInProgressState)) states->ChangeStateTo(_upgradeInProgressState);
        SetRemainingUpgradeTimer(_warehouseModel->GetWarehouseData().UpgradeFinishedAt, duration);
    } else {
        if (states != nullptr && !states->IsStateCurrent(_defaultState)) states->ChangeStateTo(_defaultState);
        SetUpgradeTime(duration);
    }
}

bool WarehouseUpgradePopupBehaviour::IsWarehouseUpgrading() const {
    PresentationContext* context = Base::Context();
    return _warehouseModel != nullptr && context != nullptr &&
           _warehouseModel->GetWarehouseData().UpgradeFinishedAt > context->Services().ServerNow();
}

void WarehouseUpgradePopupBehaviour::OnUpgradeClicked(bool isEnabled) {
    PresentationContext* context = Base::Context();
    if (!isEnabled || _warehouseModel == nullptr || !_warehouseModel->CanUpgrade()) {
        Actions::ShowFloatingText(context, "GUI165", 2.0F);
        return;
    }
    Actions::Process(context, Game::Model::Trainyard::WarehouseUpgradeInput{});
    if (_nextLevelDefinition != nullptr) {
        SetupPremiumUpgradeButton();
        Refresh();
        Actions::PlaySound(context, UISoundEffects::ui_build_upgrade);
    } else {
        OnWarehouseButtonClicked(true);
    }
}

void WarehouseUpgradePopupBehaviour::OnWarehouseButtonClicked(bool) {
    PresentationContext* context = Base::Context();
    this->CloseSelf();
    if (auto* popups = context != nullptr ? context->Services().AutoPopupManager : nullptr) popups->OpenWarehouse();
}

void WarehouseUpgradePopupBehaviour::OnUpgradeWithGems() {
    PresentationContext* context = Base::Context();
    Actions::Process(context, Game::Model::Trainyard::WarehouseUpgradeForGemsInput{});
    SetupPremiumUpgradeButton();
    Refresh();
    Actions::PlaySound(context, UISoundEffects::ui_build_upgrade);
}

void WarehouseUpgradePopupBehaviour::OnSpeedUpUpgradeClicked() {
    PresentationContext* context = Base::Context();
    if (!IsWarehouseUpgrading()) {
        Actions::ShowFloatingText(context, "GUI165", 2.0F);
        return;
    }
    Actions::Process(context, Game::Model::Trainyard::WarehouseSpeedUpUpgradeInput{});
    Actions::PlaySound(context, UISoundEffects::ui_building_speedup);
    Actions::CloseAll();
}

void WarehouseUpgradePopupBehaviour::ClaimUpgrade() {
    PresentationContext* context = Base::Context();
    Actions::CloseAll();
    if (auto* popups = context != nullptr ? context->Services().NewPopups : nullptr) {
        popups->Open(::Game::Presentation::Popups::WarehouseUpgradeCompletePopupParameters{
            Game::Model::Trainyard::TrainYardBuildingIds::Warehouse});
    }
}

bool WarehouseUpgradePopupBehaviour::CanAffordGemUpgrade() const {
    if (_warehouseModel == nullptr || _nextLevelDefinition == nullptr) return false;
    const auto& gems = Game::Model::Warehouse::MaterialIds::Gems;
    return _warehouseModel->HasEnough(
        Game::Model::ValueObjects::Material(gems, _nextLevelDefinition->GemPrice().GetMaterialAmount(gems)));
}

void WarehouseUpgradePopupBehaviour::OnClosed() {
    Base::OnClosed();
    if (auto* tooltip = _premiumUpgradeTooltip.Get()) tooltip->RemoveButtonListener();
    if (auto* button = _upgradeButton.Get()) button->RemoveAllListeners();
    if (auto* speedUp = _speedUpButton.Get()) speedUp->CleanUp();
    Unschedule(Update::Bind<&WarehouseUpgradePopupBehaviour::Refresh>(this));
}

} // namespace Game::Presentation::UI::Popups
