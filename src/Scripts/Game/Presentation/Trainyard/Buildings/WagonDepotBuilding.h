/*
 * Fills in what the shared building behaviour leaves open for the wagon depot: the upgrade model,
 * the marker type, the tap and the upgrade event.
 */
#pragma once
// The wagon depot's view: a tap opens the depot's routine with no wagon category chosen.
#include <string>

#include "Scripts/Game/Presentation/Trainyard/Buildings/Base/BuildingBaseBehaviour.h"
#include "Scripts/Game/Model/WagonDepot/WagonDepotEvents.h"

namespace Game::Presentation::Trainyard::Buildings {

class WagonDepotBuilding final : public Engine::Cloneable<WagonDepotBuilding, BuildingBaseBehaviour> {
public:
    WagonDepotBuilding() = default;
    WagonDepotBuilding(const WagonDepotBuilding&) = default;

    void ClickOnBuilding() override;
    std::string TypeName() const override { return "WagonDepotBuilding"; }

protected:
    const Game::Model::Trainyard::IUpgradableBuildingModel* UpgradeModel() const override;
    // Only the marker type and its parameter type are chosen here; the base template does the
    // creating.
    UI::Markers::BuildingMarker* CreateMarker() override {
        return CreateMarkerOf<UI::Markers::WagonDepotMarker, UI::Markers::WagonDepotMarkerParameters>();
    }
    void Start() override;
    void OnDestroy() override;

private:
    // The event's content is not read; its type alone tells that this depot was upgraded.
    void OnBuildingUpgraded(const Game::Model::WagonDepot::WagonDepotEvents::WagonDepotUpgradedEvent&) { OnUpgraded(); }
};

} // namespace Game::Presentation::Trainyard::Buildings
