/*
 * Supplies the station's part of the shared building upgrade popup: which building it is, the
 * figures of two levels, and what follows an upgrade. RefreshBuilding and AfterUpgradeSent both
 * look for a next level definition and close the popup when there is none. HandBack returns the
 * player to the station popup.
 */
#include "Scripts/Game/Presentation/UI/Popups/PassengersStationUpgradePopup/PassengerStationUpgradePopupBehaviour.h"

#include "Scripts/Game/Model/Trainyard/TrainYardBuildingIds.h"
#include "Scripts/Game/Presentation/Managers/ManagerInterfaces.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupActions.h"
#include "Scripts/Utils/NumberExtensions.h"

namespace Game::Presentation::UI::Popups {

namespace {

namespace Actions = UI::Popup::PopupActions;
using ::Utils::NumberExtensions;

} // namespace

const Game::Model::Identifiers::TrainYardBuildingId& PassengerStationUpgradePopupBehaviour::BuildingId() const {
    return Game::Model::Trainyard::TrainYardBuildingIds::PassengerStation;
}

void PassengerStationUpgradePopupBehaviour::ShowLevels(const Level* current, const Level* next) {
    if (current == nullptr) return;
    PresentationContext* context = Base::Context();
    SetFromTo(_levelFromTo.Get(), NumberExtensions::ToCV3Format(current->Level), NumberExtensions::ToCV3Format(next->Level));
    // Only the next level's count carries the unit text GUI011; the current count stands as a bare
    // number.
    SetFromTo(_railsFromTo.Get(), NumberExtensions::ToCV3Format(current->UnloadRailsCount),
              NumberExtensions::ToCV3Format(next->UnloadRailsCount) + " " + Actions::Translate(context, "GUI011"));
    SetFromTo(_passengersFromTo.Get(), NumberExtensions::ToCV3Format(current->Capacity),
              NumberExtensions::ToCV3Format(next->Capacity));
}

bool PassengerStationUpgradePopupBehaviour::RefreshBuilding() {
    if (_model->NextLevelDefinition() != nullptr) return true;
    // The refresh is taken off the schedule before the close; false tells the caller that the
    // popup is going.
    UnscheduleRefresh();
    this->CloseSelf();
    return false;
}

void PassengerStationUpgradePopupBehaviour::AfterUpgradeSent() {
    // The base's follow-up runs only while a further level remains to be shown.
    if (_model->NextLevelDefinition() != nullptr) {
        Base::AfterUpgradeSent();
    } else {
        this->CloseSelf();
    }
}

void PassengerStationUpgradePopupBehaviour::HandBack() {
    PresentationContext* context = Base::Context();
    const auto& job = Parameters().SelectedJobData;
    // With no selected job an empty JobId is passed, and without a popup manager nothing opens.
    if (auto* popups = context != nullptr ? context->Services().AutoPopupManager : nullptr)
        popups->OpenPassengerStation(job ? job->DefinitionId : Game::Model::Identifiers::JobId());
}

} // namespace Game::Presentation::UI::Popups
