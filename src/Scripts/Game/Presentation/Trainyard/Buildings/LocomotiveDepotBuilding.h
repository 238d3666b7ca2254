/*
 * Declares the smallest kind of upgradable building view: it names the marker type, the model and
 * the upgrade event, and inherits the rest. It adds no fields, so its state lives in the base
 * class.
 */
#pragma once
// The locomotive depot's view: a tap opens the depot's routine with no era chosen.
#include <string>

#include "Scripts/Game/Presentation/Trainyard/Buildings/Base/BuildingBaseBehaviour.h"
#include "Scripts/Game/Model/LocomotiveDepot/LocomotiveDepotEvents.h"

namespace Game::Presentation::Trainyard::Buildings {

class LocomotiveDepotBuilding final : public Engine::Cloneable<LocomotiveDepotBuilding, BuildingBaseBehaviour> {
public:
    LocomotiveDepotBuilding() = default;
    LocomotiveDepotBuilding(const LocomotiveDepotBuilding&) = default;

    void ClickOnBuilding() override;
    std::string TypeName() const override { return "LocomotiveDepotBuilding"; }

protected:
    const Game::Model::Trainyard::IUpgradableBuildingModel* UpgradeModel() const override;
    UI::Markers::BuildingMarker* CreateMarker() override {
        return CreateMarkerOf<UI::Markers::LocomotiveDepotMarker, UI::Markers::LocomotiveDepotMarkerParameters>();
    }
    void Start() override;
    void OnDestroy() override;

private:
    // The event's contents are ignored, since its type alone tells that this depot was upgraded;
    // the base class does the refresh.
    void OnBuildingUpgraded(const Game::Model::LocomotiveDepot::LocomotiveDepotEvents::LocomotiveDepotUpgradedEvent&) { OnUpgraded(); }
};

} // namespace Game::Presentation::Trainyard::Buildings
