#pragma once
// The passenger station's view: a tap claims the waiting passenger income (collected from the
// building) or else opens the station's routine with no job chosen. Its marker shows the
// automation depot's uncollected money while there is any (with a warning when the warehouse
// takes a share of it), else the upgrade states.
#include <string>

#include "Scripts/Game/Presentation/Trainyard/Buildings/Base/BuildingBaseBehaviour.h"
#include "Scripts/Game/Model/PassengerStation/PassengerStationEvents.h"

namespace Game::Presentation::Trainyard::Buildings {

class PassengerStationBuilding final : public Engine::Cloneable<PassengerStationBuilding, BuildingBaseBehaviour> {
public:
    PassengerStationBuilding() = default;
    PassengerStationBuilding(const PassengerStationBuilding&) = default;

    static constexpr const char* MarkerStateClaimMoney = "ClaimMoney";
    static constexpr const char* MarkerStateClaimMoneyWarning = "ClaimMoneyWarning";

    void ClickOnBuilding() override;
    void CheckUpgradeChange() override;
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
