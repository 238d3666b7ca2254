/*
 * Ties the wagon depot to its services: a tap goes to the popup routines, and upgrades arrive as
 * an event while the building lives. Start and OnDestroy mirror each other, so the handler is
 * registered only after the base has started and is gone before the base tears down.
 */
#include "Scripts/Game/Presentation/Trainyard/Buildings/WagonDepotBuilding.h"

#include "Scripts/Game/Presentation/Managers/ManagerInterfaces.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"

namespace Game::Presentation::Trainyard::Buildings {

void WagonDepotBuilding::Start() {
    BuildingBaseBehaviour::Start();
    if (Context() != nullptr) RegisterEvent<&WagonDepotBuilding::OnBuildingUpgraded>();
}

void WagonDepotBuilding::OnDestroy() {
    if (Context() != nullptr) UnregisterEvent<&WagonDepotBuilding::OnBuildingUpgraded>();
    BuildingBaseBehaviour::OnDestroy();
}

// Null when there are no services, so callers must check the result.
const Game::Model::Trainyard::IUpgradableBuildingModel* WagonDepotBuilding::UpgradeModel() const {
    const PresentationServices* services = Services();
    return services != nullptr ? services->WagonDepotBuilding : nullptr;
}

void WagonDepotBuilding::ClickOnBuilding() {
    _sentUpgradeCompletedEvent = false;
    const PresentationServices* services = Services();
    if (auto* routines = services != nullptr ? services->AutoPopupManager : nullptr) routines->OpenWagonDepot(Game::Model::Identifiers::WagonCategoryId());
}

} // namespace Game::Presentation::Trainyard::Buildings
