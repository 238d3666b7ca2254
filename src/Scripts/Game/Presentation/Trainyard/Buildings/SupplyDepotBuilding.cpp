#include "Scripts/Game/Presentation/Trainyard/Buildings/SupplyDepotBuilding.h"

#include "Scripts/Game/Presentation/Managers/AutoPopupManager.h"
#include "Scripts/Game/Presentation/Managers/ManagerInterfaces.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"

namespace Game::Presentation::Trainyard::Buildings {

void SupplyDepotBuilding::Start() {
    BuildingBaseBehaviour::Start();
    if (Context() != nullptr) RegisterEvent<&SupplyDepotBuilding::OnBuildingUpgraded>();
}

void SupplyDepotBuilding::OnDestroy() {
    if (Context() != nullptr) UnregisterEvent<&SupplyDepotBuilding::OnBuildingUpgraded>();
    BuildingBaseBehaviour::OnDestroy();
}

const Game::Model::Trainyard::IUpgradableBuildingModel* SupplyDepotBuilding::UpgradeModel() const {
    const PresentationServices* services = Services();
    return services != nullptr ? services->SupplyDepotBuilding : nullptr;
}

void SupplyDepotBuilding::ClickOnBuilding() {
    _sentUpgradeCompletedEvent = false;
    const PresentationServices* services = Services();
    // Only the game's own routing knows the depot's routine.
    auto* routines = services != nullptr ? dynamic_cast<Managers::AutoPopupManager*>(services->AutoPopupManager) : nullptr;
    if (routines != nullptr) routines->OpenSupplyDepotPopup();
}

} // namespace Game::Presentation::Trainyard::Buildings
