/*
 * Specialises the shared building behaviour for the warehouse by naming its model, marker and
 * upgrade event; the reaction to an upgrade stays in the base.
 */
#pragma once
// The warehouse's view: a tap opens the warehouse's routine (build offer, upgrade-complete or stock popup).
#include <string>

#include "Scripts/Game/Presentation/Trainyard/Buildings/Base/BuildingBaseBehaviour.h"
#include "Scripts/Game/Model/Warehouse/WarehouseEvents.h"

namespace Game::Presentation::Trainyard::Buildings {

class WarehouseBuilding final : public Engine::Cloneable<WarehouseBuilding, BuildingBaseBehaviour> {
public:
    WarehouseBuilding() = default;
    WarehouseBuilding(const WarehouseBuilding&) = default;

    void ClickOnBuilding() override;
    std::string TypeName() const override { return "WarehouseBuilding"; }

protected:
    const Game::Model::Trainyard::IUpgradableBuildingModel* UpgradeModel() const override;
    // The marker class and the parameter class must belong together, as the base template receives
    // them as a pair.
    UI::Markers::BuildingMarker* CreateMarker() override {
        return CreateMarkerOf<UI::Markers::WarehouseMarker, UI::Markers::WarehouseMarkerParameters>();
    }
    void Start() override;
    void OnDestroy() override;

private:
    // Serves only to bind the event type to the base's OnUpgraded, which takes no event.
    void OnBuildingUpgraded(const Game::Model::Warehouse::WarehouseEvents::WarehouseUpgradedEvent&) { OnUpgraded(); }
};

} // namespace Game::Presentation::Trainyard::Buildings
