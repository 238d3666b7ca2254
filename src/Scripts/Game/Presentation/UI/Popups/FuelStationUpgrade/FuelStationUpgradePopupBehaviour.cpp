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
    BindUpgradeButtons();
    PresentationContext* context = Base::Context();
    const auto* models = context != nullptr ? context->Services().GameModel : nullptr;
    if (models == nullptr) return;
    _fuelStationModel = models->GetReadOnly<Game::Model::FuelStation::IFuelStationModel>();
    if (_fuelStationModel == nullptr) return;
    MarkUpgradeSeen(Game::Model::Trainyard::TrainYardBuildingIds::FuelingStation, NextLevel());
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
    ScheduleRefresh(FirstRefresh::AtOnce);
}

std::shared_ptr<const ::Definitions::FuelStationLevelDefinition> FuelStationUpgradePopupBehaviour::NextLevel() const {
    return _fuelStationModel != nullptr ? _fuelStationModel->NextLevelDefinition() : nullptr;
}

bool FuelStationUpgradePopupBehaviour::IsUpgrading() const {
    return _fuelStationModel != nullptr && _fuelStationModel->IsUpgrading();
}

bool FuelStationUpgradePopupBehaviour::CanUpgrade() const { return _fuelStationModel->CanUpgrade(); }

System::DateTime FuelStationUpgradePopupBehaviour::UpgradeFinishedAt() const { return _fuelStationModel->UpgradeFinishedAt(); }

void FuelStationUpgradePopupBehaviour::SendUpgrade() {
    Actions::Process(Base::Context(), Game::Model::Trainyard::FuelStationUpgradeInput{});
}

void FuelStationUpgradePopupBehaviour::SendUpgradeForGems() {
    Actions::Process(Base::Context(), Game::Model::Trainyard::FuelStationUpgradeForGemsInput{});
}

void FuelStationUpgradePopupBehaviour::SendSpeedUp() {
    Actions::Process(Base::Context(), Game::Model::Trainyard::FuelStationSpeedUpUpgradeInput{});
}

void FuelStationUpgradePopupBehaviour::FinishUpgrade() {
    PresentationContext* context = Base::Context();
    UnscheduleRefresh();
    Actions::CloseAll();
    if (auto* popups = context != nullptr ? context->Services().AutoPopupManager : nullptr) popups->OpenFuelStationPopup();
}

} // namespace Game::Presentation::UI::Popups
