/*
 * Connects the warehouse view to the warehouse's upgrade model, popup routine and upgrade event.
 * The subscription is held between the base's Start and the base's OnDestroy, and is skipped
 * without a context.
 */
#include "Scripts/Game/Presentation/Trainyard/Buildings/WarehouseBuilding.h"

#include "Scripts/Game/Presentation/Managers/ManagerInterfaces.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"

namespace Game::Presentation::Trainyard::Buildings {

void WarehouseBuilding::Start() {
    BuildingBaseBehaviour::Start();
    if (Context() != nullptr) RegisterEvent<&WarehouseBuilding::OnBuildingUpgraded>();
}

void WarehouseBuilding::OnDestroy() {
    if (Context() != nullptr) UnregisterEvent<&WarehouseBuilding::OnBuildingUpgraded>();
    BuildingBaseBehaviour::OnDestroy();
}

const Game::Model::Trainyard::IUpgradableBuildingModel* WarehouseBuilding::UpgradeModel() const {
    const PresentationServices* services = Services();
    return services != nullptr ? services->WarehouseBuilding : nullptr;
}

// The flag is cleared before the services are looked up, so a tap resets it even when no routine
// can open.
void WarehouseBuilding::ClickOnBuilding() {
    _sentUpgradeCompletedEvent = false;
    const PresentationServices* services = Services();
    if (auto* routines = services != nullptr ? services->AutoPopupManager : nullptr) routines->OpenWarehouse();
}

} // namespace Game::Presentation::Trainyard::Buildings
