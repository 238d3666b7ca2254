#pragma once
// The supply depot's view: a tap opens the depot's routine, which opens the cargo automation
// screen once the depot is built. Its marker exists once the depot has a level; besides the
// upgrade cycle it counts down to the next collect of the cargo line closest to one.
#include <string>

#include "Scripts/Game/Model/CargoAutomation/CargoAutomationLineSessionData.h"

#include "Scripts/Game/Model/SupplyDepot/SupplyDepotEvents.h"
#include "Scripts/Game/Presentation/Trainyard/Buildings/Base/BuildingBaseBehaviour.h"

namespace Game::Presentation::Trainyard::Buildings {

class SupplyDepotBuilding final : public Engine::Cloneable<SupplyDepotBuilding, BuildingBaseBehaviour> {
public:
    SupplyDepotBuilding() = default;
    SupplyDepotBuilding(const SupplyDepotBuilding&) = default;

    static constexpr const char* LineCountdownState = "LineCountdown";

    void ClickOnBuilding() override;
    // Nothing while the depot has no marker; else as every building, with the line countdown.
    void CheckUpgradeChange() override;
    // Of the lines with a milestone whose next collect is ahead, the earliest (first on ties).
    const Game::Model::CargoAutomation::CargoAutomationLineData* GetClosestAutomationLine() const;
    bool IsLineTimerActive() const noexcept { return _isLineTimerActive; }
    std::string TypeName() const override { return "SupplyDepotBuilding"; }

protected:
    const Game::Model::Trainyard::IUpgradableBuildingModel* UpgradeModel() const override;
    // Only once the depot has a level, and at most one.
    UI::Markers::BuildingMarker* CreateMarker() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnBuildingUpgraded(const Game::Model::SupplyDepot::SupplyDepotEvents::SupplyDepotUpgradedEvent&) {
        OnUpgraded();
    }
    void OnSupplyDepotChanged(const Game::Model::SupplyDepot::SupplyDepotEvents::SupplyDepotChangedEvent&);
    void SetupLineTimer(const Game::Model::CargoAutomation::CargoAutomationLineData& line);

    std::string _lineCountdownState = LineCountdownState;
    bool _isLineTimerActive = false;
};

} // namespace Game::Presentation::Trainyard::Buildings
