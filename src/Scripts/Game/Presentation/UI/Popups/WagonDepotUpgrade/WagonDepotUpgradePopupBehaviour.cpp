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
    BindUpgradeButtons();
    PresentationContext* context = Base::Context();
    const auto* models = context != nullptr ? context->Services().GameModel : nullptr;
    if (models == nullptr) return;
    _wagonDepotModel = models->GetReadOnly<Game::Model::WagonDepot::IWagonDepotModel>();
    if (_wagonDepotModel == nullptr) return;
    MarkUpgradeSeen(Game::Model::Trainyard::TrainYardBuildingIds::WagonDepot, _wagonDepotModel->NextLevelDefinition());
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
    ScheduleRefresh(FirstRefresh::NextTick);
}

bool WagonDepotUpgradePopupBehaviour::IsUpgrading() const {
    return _wagonDepotModel != nullptr && _wagonDepotModel->IsUpgrading();
}

bool WagonDepotUpgradePopupBehaviour::CanUpgrade() const { return _wagonDepotModel->CanUpgrade(); }

System::DateTime WagonDepotUpgradePopupBehaviour::UpgradeFinishedAt() const { return _wagonDepotModel->UpgradeFinishedAt(); }

void WagonDepotUpgradePopupBehaviour::SendUpgrade() {
    Actions::Process(Base::Context(), Game::Model::WagonDepot::WagonDepotUpgradeInput{});
}

void WagonDepotUpgradePopupBehaviour::SendUpgradeForGems() {
    Actions::Process(Base::Context(), Game::Model::WagonDepot::WagonDepotUpgradeForGemsInput{});
}

void WagonDepotUpgradePopupBehaviour::SendSpeedUp() {
    Actions::Process(Base::Context(), Game::Model::WagonDepot::WagonDepotSpeedUpUpgradeInput{});
}

void WagonDepotUpgradePopupBehaviour::FinishUpgrade() {
    PresentationContext* context = Base::Context();
    Actions::CloseAll();
    if (auto* popups = context != nullptr ? context->Services().NewPopups : nullptr) {
        popups->Open(::Game::Presentation::Popups::WagonDepotUpgradeCompletePopupParameters{
            Game::Model::Trainyard::TrainYardBuildingIds::WagonDepot});
    }
}

} // namespace Game::Presentation::UI::Popups
