#include "Scripts/Game/Presentation/Trainyard/Buildings/FuelBuilding.h"

#include "Scripts/Game/Presentation/Managers/ManagerInterfaces.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"

namespace Game::Presentation::Trainyard::Buildings {

void FuelBuilding::Start() {
    BuildingBaseBehaviour::Start();
    if (Context() != nullptr) RegisterEvent<&FuelBuilding::OnBuildingUpgraded>();
}

void FuelBuilding::OnDestroy() {
    if (Context() != nullptr) UnregisterEvent<&FuelBuilding::OnBuildingUpgraded>();
    BuildingBaseBehaviour::OnDestroy();
}

const Game::Model::Trainyard::IUpgradableBuildingModel* FuelBuilding::UpgradeModel() const {
    const PresentationServices* services = Services();
    return services != nullptr ? services->FuelStationBuilding : nullptr;
}

void FuelBuilding::ClickOnBuilding() {
    _sentUpgradeCompletedEvent = false;
    const PresentationServices* services = Services();
    if (auto* routines = services != nullptr ? services->AutoPopupManager : nullptr) routines->OpenFuelStationPopup();
}

} // namespace Game::Presentation::Trainyard::Buildings
