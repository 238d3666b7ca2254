#include "Scripts/Game/Presentation/Trainyard/Buildings/PassengerStationBuilding.h"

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

void PassengerStationBuilding::ClickOnBuilding() {
    _sentUpgradeCompletedEvent = false;
    const PresentationServices* services = Services();
    if (auto* routines = services != nullptr ? services->AutoPopupManager : nullptr) routines->OpenPassengerStation(Game::Model::Identifiers::JobId(), true, Engine::Ref<Engine::Transform>(Transform()));
}

} // namespace Game::Presentation::Trainyard::Buildings
