#pragma once
// The supply depot's view: a tap opens the depot's routine, which opens the cargo automation
// screen once the depot is built.
#include <string>

#include "Scripts/Game/Model/SupplyDepot/SupplyDepotEvents.h"
#include "Scripts/Game/Presentation/Trainyard/Buildings/Base/BuildingBaseBehaviour.h"

namespace Game::Presentation::Trainyard::Buildings {

class SupplyDepotBuilding final : public Engine::Cloneable<SupplyDepotBuilding, BuildingBaseBehaviour> {
public:
    SupplyDepotBuilding() = default;
    SupplyDepotBuilding(const SupplyDepotBuilding&) = default;

    void ClickOnBuilding() override;
    std::string TypeName() const override { return "SupplyDepotBuilding"; }

protected:
    const Game::Model::Trainyard::IUpgradableBuildingModel* UpgradeModel() const override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnBuildingUpgraded(const Game::Model::SupplyDepot::SupplyDepotEvents::SupplyDepotUpgradedEvent&) {
        OnUpgraded();
    }
};

} // namespace Game::Presentation::Trainyard::Buildings
