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
    BindUpgradeButtons();
    PresentationContext* context = Base::Context();
    const auto* models = context != nullptr ? context->Services().GameModel : nullptr;
    if (models == nullptr) return;
    _locomotiveDepotModel = models->GetReadOnly<Game::Model::LocomotiveDepot::ILocomotiveDepotModel>();
    if (_locomotiveDepotModel == nullptr) return;
    MarkUpgradeSeen(Game::Model::Trainyard::TrainYardBuildingIds::LocomotiveDepot,
                    _locomotiveDepotModel->NextLevelDefinition());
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
    ScheduleRefresh(FirstRefresh::AtOnce);
}

bool LocomotiveDepotUpgradePopupBehaviour::IsUpgrading() const {
    return _locomotiveDepotModel != nullptr && _locomotiveDepotModel->IsUpgrading();
}

bool LocomotiveDepotUpgradePopupBehaviour::CanUpgrade() const { return _locomotiveDepotModel->CanUpgrade(); }

System::DateTime LocomotiveDepotUpgradePopupBehaviour::UpgradeFinishedAt() const {
    return _locomotiveDepotModel->UpgradeFinishedAt();
}

void LocomotiveDepotUpgradePopupBehaviour::SendUpgrade() {
    Actions::Process(Base::Context(), Game::Model::Trainyard::LocomotiveDepotUpgradeInput{});
}

void LocomotiveDepotUpgradePopupBehaviour::SendUpgradeForGems() {
    Actions::Process(Base::Context(), Game::Model::Trainyard::LocomotiveDepotUpgradeForGemsInput{});
}

void LocomotiveDepotUpgradePopupBehaviour::SendSpeedUp() {
    Actions::Process(Base::Context(), Game::Model::Trainyard::LocomotiveDepotSpeedUpUpgradeInput{});
}

void LocomotiveDepotUpgradePopupBehaviour::FinishUpgrade() {
    PresentationContext* context = Base::Context();
    UnscheduleRefresh();
    Actions::CloseAll();
    if (auto* popups = context != nullptr ? context->Services().AutoPopupManager : nullptr)
        popups->OpenLocoDepot(Parameters().EraId);
}

} // namespace Game::Presentation::UI::Popups
