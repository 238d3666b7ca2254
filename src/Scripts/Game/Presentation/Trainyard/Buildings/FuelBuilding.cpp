/*
 * Drives the fuel station's marker from two sources, the upgrade cycle and the countdown to the
 * next refuel. The periodic check reads the station model, decides whether the marker shows at
 * all, then picks one state, with the upgrade states ahead of the refuel one. The flag
 * _incomeFuelTimerActive records that the countdown has been handed to the marker, so later checks
 * leave it running until the state changes, the marker hides or a refuel event clears the flag.
 */
#include "Scripts/Game/Presentation/Trainyard/Buildings/FuelBuilding.h"

#include "Scripts/Game/Presentation/Managers/ManagerInterfaces.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"

namespace Game::Presentation::Trainyard::Buildings {

void FuelBuilding::Start() {
    BuildingBaseBehaviour::Start();
    if (Context() == nullptr) return;
    RegisterEvent<&FuelBuilding::OnBuildingUpgraded>();
    RegisterEvent<&FuelBuilding::OnRefuel>();
}

void FuelBuilding::OnDestroy() {
    if (Context() != nullptr) {
        UnregisterEvent<&FuelBuilding::OnBuildingUpgraded>();
        UnregisterEvent<&FuelBuilding::OnRefuel>();
    }
    BuildingBaseBehaviour::OnDestroy();
}

const Game::Model::Trainyard::IUpgradableBuildingModel* FuelBuilding::UpgradeModel() const {
    const PresentationServices* services = Services();
    return services != nullptr ? services->FuelStationBuilding : nullptr;
}

void FuelBuilding::ClickOnBuilding() {
    // Cleared before the services are looked up, so a tap resets the flag even when there is no
    // routine to open.
    _sentUpgradeCompletedEvent = false;
    const PresentationServices* services = Services();
    if (auto* routines = services != nullptr ? services->AutoPopupManager : nullptr) routines->OpenFuelStationPopup();
}

void FuelBuilding::CheckUpgradeChange() {
    const PresentationServices* services = Services();
    const Game::Model::FuelStation::IFuelStationModel* station = services != nullptr ? services->FuelStationModel : nullptr;
    UI::Markers::BuildingMarker* marker = _marker.Get();
    // Without a station model or a marker there is no refuel to count down, so the base class's
    // check takes over.
    if (station == nullptr || marker == nullptr) {
        BuildingBaseBehaviour::CheckUpgradeChange();
        return;
    }
    const double secondsLeft = station->TimeLeftToNextRefuel().TotalSeconds();
    const bool full = station->StationCapacityIsFull();
    const bool upgrading = station->IsUpgrading();
    const bool canFinish = station->CanFinishUpgrade();
    // A time left of exactly 0 still counts as a refuel on its way, though not as the refuel state.
    const bool wanted = marker->IsNotificationActive() || (secondsLeft >= 0.0 && !full) || upgrading || canFinish;
    if (!wanted) {
        marker->ShowMarker(false);
        // Dropping the flag makes the next check that wants the refuel state set the countdown up
        // again.
        _incomeFuelTimerActive = false;
        return;
    }
    marker->ShowMarker(true);
    std::string state;
    if (upgrading) state = MarkersUtils::BuildBuildingTimer;
    else if (canFinish) state = MarkersUtils::BuildingClaimUpgrade;
    else if (secondsLeft > 0.0 && !full) state = _refuelState;
    else if (station->Level() > 0) state = MarkersUtils::BuildingDefault;
    else state = MarkersUtils::BuildingNotBuilded;
    if (state != _refuelState) {
        // The countdown is stopped before the new state is applied, so that its time range does
        // not run on under an upgrade or default state.
        if (_incomeFuelTimerActive) EndFuelIncomeTimer();
        ApplyMarkerState(state);
        return;
    }
    if (_incomeFuelTimerActive) return;
    _lastMarkerState = state;
    marker->ChangeStateTo(state);
    SetupFuelIncomeTimer(*station);
}

void FuelBuilding::SetupFuelIncomeTimer(const Game::Model::FuelStation::IFuelStationModel& station) {
    // The start of the range is worked back from its end: a refuel due at 12:10:00 with an
    // interval of 600 seconds gives a range from 12:00:00 to 12:10:00.
    const System::DateTime end = station.NextRefuelAt();
    if (UI::Markers::BuildingMarker* marker = _marker.Get())
        marker->SetTimeIndicator(end.AddSeconds(-static_cast<double>(station.GetRefuelIntervalDuration())), end, true);
    _incomeFuelTimerActive = true;
}

void FuelBuilding::EndFuelIncomeTimer() {
    if (UI::Markers::BuildingMarker* marker = _marker.Get()) marker->StopTimeIndicator();
    _incomeFuelTimerActive = false;
}

} // namespace Game::Presentation::Trainyard::Buildings
