#pragma once
// The fuel station's view: a tap opens the station's routine.
#include <string>

#include "Scripts/Game/Presentation/Trainyard/Buildings/Base/BuildingBaseBehaviour.h"
#include "Scripts/Game/Model/FuelStation/FuelStationEvents.h"
#include "Scripts/Game/Model/FuelStation/IFuelStationModel.h"

namespace Game::Presentation::Trainyard::Buildings {

class FuelBuilding final : public Engine::Cloneable<FuelBuilding, BuildingBaseBehaviour> {
public:
    FuelBuilding() = default;
    FuelBuilding(const FuelBuilding&) = default;

    static constexpr const char* RefuelState = "Refuel";

    void ClickOnBuilding() override;
    // Besides the upgrade cycle, the countdown to the next refuel while the station is not full.
    void CheckUpgradeChange() override;
    bool IsIncomeFuelTimerActive() const noexcept { return _incomeFuelTimerActive; }
    std::string TypeName() const override { return "FuelBuilding"; }

protected:
    // The station checks once a second.
    double CheckPeriodSeconds() const override { return 1.0; }
    const Game::Model::Trainyard::IUpgradableBuildingModel* UpgradeModel() const override;
    UI::Markers::BuildingMarker* CreateMarker() override {
        return CreateMarkerOf<UI::Markers::FuelStationMarker, UI::Markers::FuelStationMarkerParameters>();
    }
    void Start() override;
    void OnDestroy() override;

private:
    void OnBuildingUpgraded(const Game::Model::FuelStation::FuelStationEvents::FuelStationUpgradedEvent&) { OnUpgraded(); }
    // A refuel happened: the next check counts down the new cycle.
    void OnRefuel(const Game::Model::FuelStation::FuelStationEvents::FuelStationRefuelEvent&) { _incomeFuelTimerActive = false; }
    void SetupFuelIncomeTimer(const Game::Model::FuelStation::IFuelStationModel& station);
    void EndFuelIncomeTimer();

    std::string _refuelState = RefuelState;
    bool _incomeFuelTimerActive = false;
};

} // namespace Game::Presentation::Trainyard::Buildings
