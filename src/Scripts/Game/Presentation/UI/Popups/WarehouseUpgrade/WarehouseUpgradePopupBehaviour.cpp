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
    BindUpgradeButtons();
    PresentationContext* context = Base::Context();
    const auto* models = context != nullptr ? context->Services().GameModel : nullptr;
    if (models == nullptr) return;
    _warehouseModel = models->GetReadOnly<Game::Model::Warehouse::IWarehouseModel>();
    if (_warehouseModel == nullptr) return;
    MarkUpgradeSeen(Game::Model::Trainyard::TrainYardBuildingIds::Warehouse, _warehouseModel->NextLevelDefinition());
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
    ScheduleRefresh(FirstRefresh::NextTick);
}

bool WarehouseUpgradePopupBehaviour::IsUpgrading() const {
    PresentationContext* context = Base::Context();
    return _warehouseModel != nullptr && context != nullptr &&
           _warehouseModel->GetWarehouseData().UpgradeFinishedAt > context->Services().ServerNow();
}

bool WarehouseUpgradePopupBehaviour::CanUpgrade() const { return _warehouseModel->CanUpgrade(); }

System::DateTime WarehouseUpgradePopupBehaviour::UpgradeFinishedAt() const {
    return _warehouseModel->GetWarehouseData().UpgradeFinishedAt;
}

void WarehouseUpgradePopupBehaviour::SendUpgrade() {
    Actions::Process(Base::Context(), Game::Model::Trainyard::WarehouseUpgradeInput{});
}

void WarehouseUpgradePopupBehaviour::SendUpgradeForGems() {
    Actions::Process(Base::Context(), Game::Model::Trainyard::WarehouseUpgradeForGemsInput{});
}

void WarehouseUpgradePopupBehaviour::SendSpeedUp() {
    Actions::Process(Base::Context(), Game::Model::Trainyard::WarehouseSpeedUpUpgradeInput{});
}

void WarehouseUpgradePopupBehaviour::AfterUpgradeSent() {
    if (_nextLevelDefinition != nullptr) {
        Base::AfterUpgradeSent();
    } else {
        OnWarehouseButtonClicked(true);
    }
}

void WarehouseUpgradePopupBehaviour::OnWarehouseButtonClicked(bool) {
    PresentationContext* context = Base::Context();
    this->CloseSelf();
    if (auto* popups = context != nullptr ? context->Services().AutoPopupManager : nullptr) popups->OpenWarehouse();
}

void WarehouseUpgradePopupBehaviour::ClaimUpgrade() {
    PresentationContext* context = Base::Context();
    Actions::CloseAll();
    if (auto* popups = context != nullptr ? context->Services().NewPopups : nullptr) {
        popups->Open(::Game::Presentation::Popups::WarehouseUpgradeCompletePopupParameters{
            Game::Model::Trainyard::TrainYardBuildingIds::Warehouse});
    }
}

} // namespace Game::Presentation::UI::Popups
