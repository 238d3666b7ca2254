#include "Scripts/Game/Presentation/UI/Popups/WagonDepotUpgrade/WagonDepotUpgradePopupBehaviour.h"

#include "Quarrowe.Common.Popups/IPopupManager.h"
#include "Quarrowe.Common.UpdateScheduler/Scheduler.h"
#include "Scripts/Game/Model/ClientStorage/IClientStorageDataModel.h"
#include "Scripts/Game/Model/Era/IEraModel.h"
#include "Scripts/Game/Model/IGameModelContext.h"
#include "Scripts/Game/Model/Trainyard/TrainYardBuildingIds.h"
#include "Scripts/Game/Model/ValueObjects/Material.h"
#include "Scripts/Game/Model/WagonDepot/WagonDepotCommands.h"
#include "Scripts/Game/Model/WagonDepot/WagonDepotModel.h"
#include "Scripts/Game/Model/Warehouse/IWarehouseModel.h"
#include "Scripts/Game/Model/Warehouse/MaterialIds.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupActions.h"
#include "Scripts/Utils/NumberExtensions.h"

namespace Game::Presentation::UI::Popups {

namespace {

using Update = Quarrowe::Common::UpdateScheduler::ScheduledUpdate;
using Game::Model::ValueObjects::UISoundEffects;
namespace Actions = UI::Popup::PopupActions;
using ::Utils::NumberExtensions;

} // namespace

void WagonDepotUpgradePopupBehaviour::Init() {
    if (auto* button = _upgradeButton.Get()) {
        button->SetOnClickAction([self = Engine::Ref<WagonDepotUpgradePopupBehaviour>(this)](bool isEnabled) {
            if (auto* popup = self.Get()) popup->OnUpgradeClicked(isEnabled);
        });
    }
    const Engine::Ref<WagonDepotUpgradePopupBehaviour> self(this);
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
    _wagonDepotModel = models->GetReadOnly<Game::Model::WagonDepot::IWagonDepotModel>();
    if (_wagonDepotModel == nullptr) return;
    if (const auto next = _wagonDepotModel->NextLevelDefinition()) {
        if (auto* storage = models->GetReadOnly<Game::Model::ClientStorageData::IClientStorageDataModel>())
            storage->SetTrainYardBuildingUpgradeSeen(Game::Model::Trainyard::TrainYardBuildingIds::WagonDepot, next->Level);
    }
    SetupPopupData();
}

void WagonDepotUpgradePopupBehaviour::SetupPopupData() {
    PresentationContext* context = Base::Context();
    const auto* models = context != nullptr ? context->Services().GameModel : nullptr;
    if (_wagonDepotModel == nullptr || models == nullptr) return;
    _levelDefinition = _wagonDepotModel->LevelDefinition();
    _nextLevelDefinition = _wagonDepotModel->NextLevelDefinition();
    if (const auto* era = models->GetReadOnly<Game::Model::Era::IEraModel>()) _playerEraYear = era->GetCurrentEraYear().Id();
    if (_wagonDepotModel->CanFinishUpgrade()) {
        FinishUpgrade();
        return;
    }
    // Without a next level (the opening button is not interactable then) the current row stands for it.
    const auto& current = _levelDefinition;
    const auto& next = _nextLevelDefinition != nullptr ? _nextLevelDefinition : _levelDefinition;
    if (current != nullptr && next != nullptr) {
        SetFromTo(_levelFromTo.Get(), NumberExtensions::ToCV3Format(current->Level), NumberExtensions::ToCV3Format(next->Level));
        SetFromTo(_wagonCargoFromTo.Get(), NumberExtensions::ToCV3Format(current->Diff().boxcar),
                  NumberExtensions::ToCV3Format(next->Diff().boxcar) + " " + Actions::Translate(context, "GUI638"));
        SetFromTo(_wagonAmountFromTo.Get(), NumberExtensions::ToCV3Format(current->Capacity),
                  NumberExtensions::ToCV3Format(next->Capacity) + " " + Actions::Translate(context, "GUI150"));
    }
    SetupRequirements();
    SetupPremiumUpgradeButton();
    if (auto* layout = _mainContentLayout.Get()) layout->Align();
    ScheduleEachSecond(Update::Bind<&WagonDepotUpgradePopupBehaviour::Refresh>(this));
}

void WagonDepotUpgradePopupBehaviour::SetupRequirements() {
    if (_nextLevelDefinition == nullptr) return;
    SetupUpgradeRequirements(_nextLevelDefinition->UpgradePrice().Items(), _nextLevelDefinition->RequiredEraYear());
}

void WagonDepotUpgradePopupBehaviour::SetupPremiumUpgradeButton() {
    auto* tooltip = _premiumUpgradeTooltip.Get();
    if (tooltip == nullptr) return;
    if (_wagonDepotModel == nullptr || _wagonDepotModel->IsUpgrading() || _nextLevelDefinition == nullptr) {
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

void WagonDepotUpgradePopupBehaviour::Refresh() {
    PresentationContext* context = Base::Context();
    if (_wagonDepotModel == nullptr || context == nullptr) return;
    const System::DateTime finishAt = _wagonDepotModel->UpgradeFinishedAt();
    if (finishAt > System::DateTime() && context->Services().ServerNow() >= finishAt) {
        this->CloseSelf();
        return;
    }
    if (auto* button = _upgradeButton.Get()) button->SetInteractable(_wagonDepotModel->CanUpgrade());
    SetPopupState();
}

void WagonDepotUpgradePopupBehaviour::SetPopupState() {
    auto* states = _stateManager.Get();
    const std::int32_t duration = _nextLevelDefinition != nullptr ? _nextLevelDefinition->UpgradeDuration : 0;
    if (_wagonDepotModel->IsUpgrading()) {
        if (states != nullptr && !states->IsStateCurrent(_upgradeInProgressState)) states->ChangeStateTo(_upgradeInProgressState);
        SetRemainingUpgradeTimer(_wagonDepotModel->UpgradeFinishedAt(), duration);
    } else {
        if (states != nullptr && !states->IsStateCurrent(_defaultState)) states->ChangeStateTo(_defaultState);
        SetUpgradeTime(duration);
    }
}

void WagonDepotUpgradePopupBehaviour::OnUpgradeClicked(bool isEnabled) {
    if (!isEnabled) return;
    PresentationContext* context = Base::Context();
    Actions::Process(context, Game::Model::WagonDepot::WagonDepotUpgradeInput{});
    SetupPremiumUpgradeButton();
    Refresh();
    Actions::PlaySound(context, UISoundEffects::ui_build_upgrade);
}

void WagonDepotUpgradePopupBehaviour::OnUpgradeWithGems() {
    PresentationContext* context = Base::Context();
    Actions::Process(context, Game::Model::WagonDepot::WagonDepotUpgradeForGemsInput{});
    SetupPremiumUpgradeButton();
    Refresh();
    Actions::PlaySound(context, UISoundEffects::ui_build_upgrade);
}

void WagonDepotUpgradePopupBehaviour::OnSpeedUpUpgradeClicked() {
    PresentationContext* context = Base::Context();
    if (_wagonDepotModel == nullptr || !_wagonDepotModel->IsUpgrading()) {
        Actions::ShowFloatingText(context, "GUI165", 2.0F);
        return;
    }
    Actions::Process(context, Game::Model::WagonDepot::WagonDepotSpeedUpUpgradeInput{});
    Actions::PlaySound(context, UISoundEffects::ui_building_speedup);
    Actions::CloseAll();
}

void WagonDepotUpgradePopupBehaviour::FinishUpgrade() {
    PresentationContext* context = Base::Context();
    Actions::CloseAll();
    if (auto* popups = context != nullptr ? context->Services().NewPopups : nullptr) {
        popups->Open(::Game::Presentation::Popups::WagonDepotUpgradeCompletePopupParameters{
            Game::Model::Trainyard::TrainYardBuildingIds::WagonDepot});
    }
}

bool WagonDepotUpgradePopupBehaviour::CanAffordGemUpgrade() const {
    PresentationContext* context = Base::Context();
    const auto* warehouse = context != nullptr ? context->Services().WarehouseModel : nullptr;
    if (warehouse == nullptr || _nextLevelDefinition == nullptr) return false;
    const auto& gems = Game::Model::Warehouse::MaterialIds::Gems;
    return warehouse->HasEnough(Game::Model::ValueObjects::Material(gems, _nextLevelDefinition->GemPrice().GetMaterialAmount(gems)));
}

void WagonDepotUpgradePopupBehaviour::OnClosed() {
    Base::OnClosed();
    if (auto* tooltip = _premiumUpgradeTooltip.Get()) tooltip->RemoveButtonListener();
    if (auto* button = _upgradeButton.Get()) button->RemoveAllListeners();
    if (auto* speedUp = _speedUpButton.Get()) speedUp->CleanUp();
    Unschedule(Update::Bind<&WagonDepotUpgradePopupBehaviour::Refresh>(this));
}

} // namespace Game::Presentation::UI::Popups
