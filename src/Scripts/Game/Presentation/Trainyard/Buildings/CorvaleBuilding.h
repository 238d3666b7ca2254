#pragma once
// The dispatch building, from which trains are sent: a tap on it or on its marker starts the cargo
// dispatch with no job chosen. It has no model, no upgrade cycle and no periodic check.
#include <string>

#include "Scripts/Game/Presentation/Trainyard/Buildings/Base/BuildingBaseBehaviour.h"

namespace Game::Presentation::Trainyard::Buildings {

class CorvaleBuilding final : public Engine::Cloneable<CorvaleBuilding, BuildingBaseBehaviour> {
public:
    CorvaleBuilding() = default;
    CorvaleBuilding(const CorvaleBuilding&) = default;

    // Raises the dispatch start synchronously, with no job and no preselected filter.
    void ClickOnBuilding() override;
    std::string TypeName() const override { return "CorvaleBuilding"; }

protected:
    const Game::Model::Trainyard::IUpgradableBuildingModel* UpgradeModel() const override { return nullptr; }
    // Creates the dispatch marker on the building.
    void Start() override;
    void OnDestroy() override {}
};

} // namespace Game::Presentation::Trainyard::Buildings
