/*
 * Lays the automation depot's uncollected money over the usual upgrade states of the passenger
 * station's marker. Each check starts from the state the base class would show and replaces it
 * when there is money to claim, even during an upgrade.
 */
#include "Scripts/Game/Presentation/Trainyard/Buildings/PassengerStationBuilding.h"

#include "Scripts/Game/Model/PassengerAutomation/IPassengerAutomationDepotModel.h"
#include "Scripts/Game/Model/Warehouse/IWarehouseModel.h"
#include "Scripts/Game/Presentation/Managers/ManagerInterfaces.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"

namespace Game::Presentation::Trainyard::Buildings {

void PassengerStationBuilding::Start() {
    BuildingBaseBehaviour::Start();
    if (Context() != nullptr) RegisterEvent<&PassengerStationBuilding::OnBuildingUpgraded>();
}

void PassengerStationBuilding::OnDestroy() {
    if (Context() != nullptr) UnregisterEvent<&PassengerStationBuilding::OnBuildingUpgraded>();
    BuildingBaseBehaviour::OnDestroy();
}

const Game::Model::Trainyard::IUpgradableBuildingModel* PassengerStationBuilding::UpgradeModel() const {
    const PresentationServices* services = Services();
    return services != nullptr ? services->PassengerStationBuilding : nullptr;
}

void PassengerStationBuilding::CheckUpgradeChange() {
    if (UpgradeModel() == nullptr) return;
    std::string state = GetMarkerState();
    const PresentationServices* services = Services();
    const auto* depot = services != nullptr ? services->PassengerAutomationDepotModel : nullptr;
    const auto* warehouse = services != nullptr ? services->WarehouseModel : nullptr;
    if (depot != nullptr && warehouse != nullptr) {
        const auto& income = depot->GetData().UncollectedIncome.Items;
        // Just the first income entry is looked at, and it must hold at least 1: an amount of 0
        // keeps the upgrade state, an amount of 1 switches to a claim state.
        if (income != nullptr && !income->empty() && income->front().Amount >= 1) {
            bool reduced = false;
            bool maxReduction = false;
            // The warehouse returns the amount to display and reports through the reduced flag
            // whether it took a share, which picks the warning state. The maxReduction result is
            // required by the call but not used here.
            const std::int32_t amount = warehouse->ApplyMoneyReduction(income->front().Amount, reduced, maxReduction);
            if (auto* marker = dynamic_cast<UI::Markers::PassengerStationMarker*>(_marker.Get()))
                marker->SetAutomatizationAmount(amount);
            state = reduced ? MarkerStateClaimMoneyWarning : MarkerStateClaimMoney;
        }
    }
    ApplyMarkerState(state);
    CheckNewIndicator();
}

void PassengerStationBuilding::ClickOnBuilding() {
    _sentUpgradeCompletedEvent = false;
    const PresentationServices* services = Services();
    if (auto* routines = services != nullptr ? services->AutoPopupManager : nullptr) routines->OpenPassengerStation(Game::Model::Identifiers::JobId(), true, Engine::Ref<Engine::Transform>(Transform()));
}

} // namespace Game::Presentation::Trainyard::Buildings
