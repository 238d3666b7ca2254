#pragma once
// The passenger station's view: a tap claims the waiting passenger income (collected from the
// building) or else opens the station's routine with no job chosen.
#include <string>

#include "Scripts/Game/Presentation/Trainyard/Buildings/Base/BuildingBaseBehaviour.h"
#include "Scripts/Game/Model/PassengerStation/PassengerStationEvents.h"

namespace Game::Presentation::Trainyard::Buildings {

class PassengerStationBuilding final : public Engine::Cloneable<PassengerStationBuilding, BuildingBaseBehaviour> {
public:
    PassengerStationBuilding() = default;
    PassengerStationBuilding(const PassengerStationBuilding&) = default;

    void ClickOnBuilding() override;
    std::string TypeName() const override { return "PassengerStationBuilding"; }

protected:
    const Game::Model::Trainyard::IUpgradableBuildingModel* UpgradeModel() const override;
    UI::Markers::BuildingMarker* CreateMarker() override {
        return CreateMarkerOf<UI::Markers::PassengerStationMarker, UI::Markers::PassengerStationMarkerParameters>();
    }
    // Its marker stays: it shows the money to claim.
    bool HidesIdleMarker() const override { return false; }
    void Start() override;
    void OnDestroy() override;

private:
    void OnBuildingUpgraded(const Game::Model::PassengerStation::PassengerStationEvents::PassengerStationUpgradedEvent&) { OnUpgraded(); }
};

} // namespace Game::Presentation::Trainyard::Buildings
