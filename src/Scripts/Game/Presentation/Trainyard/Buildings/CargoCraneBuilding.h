/*
 * Plugs the crane's own model, marker type and upgrade event into the hooks of the base building
 * class, which keeps the behaviour common to upgradable buildings.
 */
#pragma once
// The cargo crane's view: a tap opens the crane's routine.
#include <string>

#include "Scripts/Game/Presentation/Trainyard/Buildings/Base/BuildingBaseBehaviour.h"
#include "Scripts/Game/Model/CargoCrane/CargoCraneModelEvent.h"

namespace Game::Presentation::Trainyard::Buildings {

class CargoCraneBuilding final : public Engine::Cloneable<CargoCraneBuilding, BuildingBaseBehaviour> {
public:
    CargoCraneBuilding() = default;
    CargoCraneBuilding(const CargoCraneBuilding&) = default;

    void ClickOnBuilding() override;
    std::string TypeName() const override { return "CargoCraneBuilding"; }

protected:
    // Null while the presentation services are unavailable, so callers must check the result.
    const Game::Model::Trainyard::IUpgradableBuildingModel* UpgradeModel() const override;
    UI::Markers::BuildingMarker* CreateMarker() override {
        return CreateMarkerOf<UI::Markers::CargoCraneMarker, UI::Markers::CargoCraneMarkerParameters>();
    }
    void Start() override;
    void OnDestroy() override;

private:
    // The event's content is not needed: there is one crane model, and the base handler does the
    // work.
    void OnBuildingUpgraded(const Game::Model::CargoCrane::CargoCraneModelEvent::CargoCraneUpgradedEvent&) { OnUpgraded(); }
};

} // namespace Game::Presentation::Trainyard::Buildings
