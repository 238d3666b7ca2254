#pragma once
// The fuel station's view: a tap opens the station's routine.
#include <string>

#include "Scripts/Game/Presentation/Trainyard/Buildings/Base/BuildingBaseBehaviour.h"
#include "Scripts/Game/Model/FuelStation/FuelStationEvents.h"

namespace Game::Presentation::Trainyard::Buildings {

class FuelBuilding final : public Engine::Cloneable<FuelBuilding, BuildingBaseBehaviour> {
public:
    FuelBuilding() = default;
    FuelBuilding(const FuelBuilding&) = default;

    void ClickOnBuilding() override;
    std::string TypeName() const override { return "FuelBuilding"; }

protected:
    // The station checks once a second.
    double CheckPeriodSeconds() const override { return 1.0; }
    const Game::Model::Trainyard::IUpgradableBuildingModel* UpgradeModel() const override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnBuildingUpgraded(const Game::Model::FuelStation::FuelStationEvents::FuelStationUpgradedEvent&) { OnUpgraded(); }
};

} // namespace Game::Presentation::Trainyard::Buildings
