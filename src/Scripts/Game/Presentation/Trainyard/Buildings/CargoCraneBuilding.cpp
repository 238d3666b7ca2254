/*
 * Ties the shared building behaviour to the cargo crane by supplying its model, following its
 * upgrade event and opening its popup on a tap.
 */
#include "Scripts/Game/Presentation/Trainyard/Buildings/CargoCraneBuilding.h"

#include "Scripts/Game/Presentation/Managers/ManagerInterfaces.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"

namespace Game::Presentation::Trainyard::Buildings {

void CargoCraneBuilding::Start() {
    BuildingBaseBehaviour::Start();
    // Registration follows the base start, and OnDestroy undoes the two in reverse order. Without
    // a context neither step touches events.
    if (Context() != nullptr) RegisterEvent<&CargoCraneBuilding::OnBuildingUpgraded>();
}

void CargoCraneBuilding::OnDestroy() {
    if (Context() != nullptr) UnregisterEvent<&CargoCraneBuilding::OnBuildingUpgraded>();
    BuildingBaseBehaviour::OnDestroy();
}

const Game::Model::Trainyard::IUpgradableBuildingModel* CargoCraneBuilding::UpgradeModel() const {
    const PresentationServices* services = Services();
    return services != nullptr ? services->CargoCraneBuilding : nullptr;
}

void CargoCraneBuilding::ClickOnBuilding() {
    // The flag is cleared on each tap, even when no popup manager is available to open anything.
    _sentUpgradeCompletedEvent = false;
    const PresentationServices* services = Services();
    if (auto* routines = services != nullptr ? services->AutoPopupManager : nullptr) routines->OpenCargoCranePopup();
}

} // namespace Game::Presentation::Trainyard::Buildings
