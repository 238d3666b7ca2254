/*
 * Connects the locomotive depot to the shared building behaviour by supplying its upgrade model,
 * its upgrade event and its tap action. The marker's periodic check is left to the base class.
 */
#include "Scripts/Game/Presentation/Trainyard/Buildings/LocomotiveDepotBuilding.h"

#include "Scripts/Game/Presentation/Managers/ManagerInterfaces.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"

namespace Game::Presentation::Trainyard::Buildings {

void LocomotiveDepotBuilding::Start() {
    BuildingBaseBehaviour::Start();
    if (Context() != nullptr) RegisterEvent<&LocomotiveDepotBuilding::OnBuildingUpgraded>();
}

void LocomotiveDepotBuilding::OnDestroy() {
    // Mirrors the registration in Start under the same condition, and comes before the base
    // class's own teardown.
    if (Context() != nullptr) UnregisterEvent<&LocomotiveDepotBuilding::OnBuildingUpgraded>();
    BuildingBaseBehaviour::OnDestroy();
}

const Game::Model::Trainyard::IUpgradableBuildingModel* LocomotiveDepotBuilding::UpgradeModel() const {
    const PresentationServices* services = Services();
    return services != nullptr ? services->LocomotiveDepotBuilding : nullptr;
}

void LocomotiveDepotBuilding::ClickOnBuilding() {
    _sentUpgradeCompletedEvent = false;
    const PresentationServices* services = Services();
    // The default-constructed era id stands for no particular era.
    if (auto* routines = services != nullptr ? services->AutoPopupManager : nullptr) routines->OpenLocoDepot(Game::Model::Identifiers::EraId());
}

} // namespace Game::Presentation::Trainyard::Buildings
