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
    BindUpgradeButtons();
    _passengerStationModel = StationModel(Base::Context());
    if (_passengerStationModel == nullptr) return;
    MarkUpgradeSeen(Game::Model::Trainyard::TrainYardBuildingIds::PassengerStation,
                    _passengerStationModel->NextLevelDefinition());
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
    ScheduleRefresh(FirstRefresh::AtOnce);
}

bool PassengerStationUpgradePopupBehaviour::IsUpgrading() const {
    PresentationContext* context = Base::Context();
    return _passengerStationModel != nullptr && context != nullptr &&
           _passengerStationModel->UpgradeFinishedAt() > context->Services().ServerNow();
}

bool PassengerStationUpgradePopupBehaviour::CanUpgrade() const { return _passengerStationModel->CanUpgrade(); }

System::DateTime PassengerStationUpgradePopupBehaviour::UpgradeFinishedAt() const {
    return _passengerStationModel->UpgradeFinishedAt();
}

void PassengerStationUpgradePopupBehaviour::SendUpgrade() {
    Actions::Process(Base::Context(), Station::PassengerStationUpgradeInput{});
}

void PassengerStationUpgradePopupBehaviour::SendUpgradeForGems() {
    Actions::Process(Base::Context(), Station::PassengerStationUpgradeForGemsInput{});
}

void PassengerStationUpgradePopupBehaviour::SendSpeedUp() {
    Actions::Process(Base::Context(), Station::PassengerStationSpeedUpUpgradeInput{});
}

bool PassengerStationUpgradePopupBehaviour::RefreshBuilding() {
    if (_passengerStationModel->NextLevelDefinition() != nullptr) return true;
    UnscheduleRefresh();
    this->CloseSelf();
    return false;
}

void PassengerStationUpgradePopupBehaviour::AfterUpgradeSent() {
    if (_passengerStationModel->NextLevelDefinition() != nullptr) {
        Base::AfterUpgradeSent();
    } else {
        this->CloseSelf();
    }
}

void PassengerStationUpgradePopupBehaviour::FinishUpgrade() {
    PresentationContext* context = Base::Context();
    UnscheduleRefresh();
    Actions::CloseAll();
    const auto& job = Parameters().SelectedJobData;
    if (auto* popups = context != nullptr ? context->Services().AutoPopupManager : nullptr)
        popups->OpenPassengerStation(job ? job->DefinitionId : Game::Model::Identifiers::JobId());
}

} // namespace Game::Presentation::UI::Popups
