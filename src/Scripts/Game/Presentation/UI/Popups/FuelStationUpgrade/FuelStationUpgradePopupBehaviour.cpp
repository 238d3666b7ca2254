/*
 * Supplies the fuel station's share of the common building upgrade popup: which building is
 * upgraded, the from-and-to texts, and the popup to go back to. The methods override hooks of the
 * shared base class, which holds the rest of the upgrade flow.
 */
#include "Scripts/Game/Presentation/UI/Popups/FuelStationUpgrade/FuelStationUpgradePopupBehaviour.h"

#include "Scripts/Game/Model/Trainyard/TrainYardBuildingIds.h"
#include "Scripts/Game/Presentation/Managers/ManagerInterfaces.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupActions.h"
#include "Scripts/Utils/NumberExtensions.h"
#include "System/String.h"

namespace Game::Presentation::UI::Popups {

namespace {

namespace Actions = UI::Popup::PopupActions;
using ::Utils::NumberExtensions;

} // namespace

const Game::Model::Identifiers::TrainYardBuildingId& FuelStationUpgradePopupBehaviour::BuildingId() const {
    return Game::Model::Trainyard::TrainYardBuildingIds::FuelingStation;
}

// Without a current level the texts are left as they are. When there is a current level, next must
// not be null, because its fields are read without a test.
void FuelStationUpgradePopupBehaviour::ShowLevels(const Level* current, const Level* next) {
    if (current == nullptr) return;
    PresentationContext* context = Base::Context();
    SetFromTo(_levelFromTo.Get(), NumberExtensions::ToCV3Format(current->Level), NumberExtensions::ToCV3Format(next->Level));
    // The next capacity as a plain integer, without digit grouping.
    SetFromTo(_fuelCapacityFromTo.Get(), NumberExtensions::ToCV3Format(current->Capacity),
              System::String::Format("{0} {1}", next->Capacity, Actions::Translate(context, "GUI107")));
    // The current level's refuel interval in hours, with its fraction.
    const float hours = static_cast<float>(current->FuelRegenInterval) / 60.0F / 60.0F;
    // Floating-point division keeps part hours: 5400 seconds give 1.5 here, where the station
    // popup shows 1.
    SetFromTo(_fuelDeliveryFromTo.Get(), NumberExtensions::ToCV3Format(current->FuelRegenAmount),
              System::String::Format("{0} {1}/{2}h", NumberExtensions::ToCV3Format(next->FuelRegenAmount),
                                     Actions::Translate(context, "GUI164"), hours));
}

// Leads back to the station popup; without a popup manager nothing is opened.
void FuelStationUpgradePopupBehaviour::HandBack() {
    PresentationContext* context = Base::Context();
    if (auto* popups = context != nullptr ? context->Services().AutoPopupManager : nullptr) popups->OpenFuelStationPopup();
}

} // namespace Game::Presentation::UI::Popups
