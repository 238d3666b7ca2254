#include "Scripts/Game/Presentation/UI/Popups/LocomotiveDepotUpgrade/LocomotiveDepotUpgradePopupBehaviour.h"

#include "Quarrowe.Common.UpdateScheduler/Scheduler.h"
#include "Scripts/Game/Model/ClientStorage/IClientStorageDataModel.h"
#include "Scripts/Game/Model/Era/IEraModel.h"
#include "Scripts/Game/Model/IGameModelContext.h"
#include "Scripts/Game/Model/LocomotiveDepot/LocomotiveDepotModel.h"
#include "Scripts/Game/Model/Trainyard/BuildingUpgradeInputs.h"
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
using ::Utils::NumberExtensions;

} // namespace

void LocomotiveDepotUpgradePopupBehaviour::Init() {
    const Engine::Ref<LocomotiveDepotUpgradePopupBehaviour> self(this);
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
    _locomotiveDepotModel = models->GetReadOnly<Game::Model::LocomotiveDepot::ILocomotiveDepotModel>();
    if (_locomotiveDepotModel == nullptr) return;
    if (const auto next = _locomotiveDepotModel->NextLevelDefinition()) {
        if (auto* storage = models->GetReadOnly<Game::Model::ClientStorageData::IClientStorageDataModel>())
            storage->SetTrainYardBuildingUpgradeSeen(Game::Model::Trainyard::TrainYardBuildingIds::LocomotiveDepot,
                                                     next->Level);
    }
    SetupPopupData();
}

void LocomotiveDepotUpgradePopupBehaviour::SetupPopupData() {
    if (_locomotiveDepotModel == nullptr) return;
    _levelDefinition = _locomotiveDepotModel->LevelDefinition();
    _nextLevelDefinition = _locomotiveDepotModel->NextLevelDefinition();
    if (_locomotiveDepotModel->CanFinishUpgrade()) {
        FinishUpgrade();
        return;
    }
    const std::int32_t level = _levelDefinition != nullptr ? _levelDefinition->Level : 0;
    const std::int32_t repair = _levelDefinition != nullptr ? _levelDefinition->RegeneratedDurabilityPerHour : 0;
    // Without a next level (the opening button is not interactable then) the current row stands for it.
    const std::int32_t nextLevel = _nextLevelDefinition != nullptr ? _nextLevelDefinition->Level : level;
    const std::int32_t nextRepair =
        _nextLevelDefinition != nullptr ? _nextLevelDefinition->RegeneratedDurabilityPerHour : repair;
    SetFromTo(_levelFromTo.Get(), NumberExtensions::ToCV3Format(level), NumberExtensions::ToCV3Format(nextLevel));
    if (auto* row = _trainDurabilityFromTo.Get()) {
        if (auto* text = row->Text.Get()) text->SetText(NumberExtensions::ToCV3Format(repair));
        if (!row->SubComponents.empty())
            if (auto* text = row->SubComponents[0].Text.Get()) text->SetText(NumberExtensions::ToCV3Format(nextRepair));
        if (auto* layout = row->Layout.Get()) layout->Align();
    }
    SetupRequirements();
    SetupPremiumUpgradeButton();
    if (auto* layout = _mainContentLayout.Get()) layout->Align();
    Schedule(Update::Bind<&LocomotiveDepotUpgradePopupBehaviour::Refresh>(this), 0.0, 1.0);
}

void LocomotiveDepotUpgradePopupBehaviour::SetupRequirements() {
    if (_nextLevelDefinition == nullptr) return;
    SetupUpgradeRequirements(_nextLevelDefinition->UpgradePrice().Items(), _nextLevelDefinition->RequiredEraYear());
}

void LocomotiveDepotUpgradePopupBehaviour::SetupPremiumUpgradeButton() {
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

void LocomotiveDepotUpgradePopupBehaviour::Refresh() {
    PresentationContext* context = Base::Context();
    if (_locomotiveDepotModel == nullptr || context == nullptr) return;
    const System::DateTime finishAt = _locomotiveDepotModel->UpgradeFinishedAt();
    if (finishAt > System::DateTime() && context->Services().ServerNow() >= finishAt) {
        FinishUpgrade();
        return;
    }
    if (auto* button = _upgradeButton.Get()) button->SetInteractable(_locomotiveDepotModel->CanUpgrade());
    SetPopupState();
}

void LocomotiveDepotUpgradePopupBehaviour::SetPopupState() {
    auto* states = _stateManager.Get();
    const std::int32_t duration = _nextLevelDefinition != nullptr ? _nextLevelDefinition->UpgradeDuration : 0;
    if (IsUpgrading()) {
        if (states != nullptr && !states->IsStateCurrent(_upgradeInProgressState)) states->ChangeStateTo(_upgradeInProgressState);
        SetRemainingUpgradeTimer(_locomotiveDepotModel->UpgradeFinishedAt(), duration);
    } else {
        if (states != nullptr && !states->IsStateCurrent(_defaultState)) states->ChangeStateTo(_defaultState);
        SetUpgradeTime(duration);
    }
}

bool LocomotiveDepotUpgradePopupBehaviour::IsUpgrading() const {
    return _locomotiveDepotModel != nullptr && _locomotiveDepotModel->IsUpgrading();
}

// The depot trusts the button: a disabled click does nothing, an enabled one sends.
void LocomotiveDepotUpgradePopupBehaviour::OnUpgradeClicked(bool isEnabled) {
    if (!isEnabled) return;
    PresentationContext* context = Base::Context();
    Actions::Process(context, Game::Model::Trainyard::LocomotiveDepotUpgradeInput{});
    SetupPremiumUpgradeButton();
    Refresh();
    Actions::PlaySound(context, UISoundEffects::ui_build_upgrade);
}

void LocomotiveDepotUpgradePopupBehaviour::OnUpgradeWithGems() {
    PresentationContext* context = Base::Context();
    Actions::Process(context, Game::Model::Trainyard::LocomotiveDepotUpgradeForGemsInput{});
    SetupPremiumUpgradeButton();
    Refresh();
    Actions::PlaySound(context, UISoundEffects::ui_build_upgrade);
}

void LocomotiveDepotUpgradePopupBehaviour::OnSpeedUpUpgradeClicked() {
    PresentationContext* context = Base::Context();
    if (!IsUpgrading()) {
        Actions::ShowFloatingText(context, "GUI165", 2.0F);
        return;
    }
    Actions::Process(context, Game::Model::Trainyard::LocomotiveDepotSpeedUpUpgradeInput{});
    Actions::PlaySound(context, UISoundEffects::ui_building_speedup);
    Actions::CloseAll();
}

void LocomotiveDepotUpgradePopupBehaviour::FinishUpgrade() {
    PresentationContext* context = Base::Context();
    Unschedule(Update::Bind<&LocomotiveDepotUpgradePopupBehaviour::Refresh>(this));
    Actions::CloseAll();
    if (auto* popups = context != nullptr ? context->Services().AutoPopupManager : nullptr)
        popups->OpenLocoDepot(Parameters().EraId);
}

bool LocomotiveDepotUpgradePopupBehaviour::CanAffordGemUpgrade() const {
    PresentationContext* context = Base::Context();
    const auto* warehouse = context != nullptr ? context->Services().WarehouseModel : nullptr;
    if (warehouse == nullptr || _nextLevelDefinition == nullptr) return false;
    const auto& gems = Game::Model::Warehouse::MaterialIds::Gems;
    return warehouse->HasEnough(
        Game::Model::ValueObjects::Material(gems, _nextLevelDefinition->GemPrice().GetMaterialAmount(gems)));
}

void LocomotiveDepotUpgradePopupBehaviour::OnClosed() {
    Base::OnClosed();
    if (auto* tooltip = _premiumUpgradeTooltip.Get()) tooltip->RemoveButtonListener();
    if (auto* button = _upgradeButton.Get()) button->RemoveAllListeners();
    if (auto* speedUp = _speedUpButton.Get()) speedUp->CleanUp();
    if (auto* closeAll = _closeAllButton.Get()) closeAll->RemoveAllListeners();
    Unschedule(Update::Bind<&LocomotiveDepotUpgradePopupBehaviour::Refresh>(this));
}

} // namespace Game::Presentation::UI::Popups
