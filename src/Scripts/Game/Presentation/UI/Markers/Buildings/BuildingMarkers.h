#pragma once
// The marker over each trainyard building: its content (shown or hidden), the state its building
// last chose (not built, default, timer, ready to claim, or a building's own), the upgrade's time
// indicator and the building's attention badge. The markers are passive: the building view
// creates one, re-reads its model and drives it; a tap plays the click sound and calls the view's
// click action.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "Engine/Ref.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibBasicComponent.h"
#include "Quarrowe.Common.UxLibrary/UIStates/UXLibUIStateManager.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/GameNotificationBehaviour.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/TimeIndicatorBehaviour.h"
#include "Scripts/Game/Presentation/UI/Markers/Base/MarkerBase.h"
#include "System/DateTime.h"

namespace Game::Presentation::UI::Markers {

// What every building marker is given: the building's click action (may be empty) and its model's
// test whether the upgrade can be finished (carried for the owner; the marker never calls it).
class BuildingMarkerParameters : public MarkerBaseParameters {
public:
    BuildingMarkerParameters(std::function<void()> onClick, std::function<bool()> canFinishUpgradeCheck,
                             const Engine::Vector3& offset)
        : MarkerBaseParameters(offset.x, offset.y, offset.z), CanFinishUpgradeCheck(std::move(canFinishUpgradeCheck)),
          OnClick(std::move(onClick)) {}

    std::function<bool()> CanFinishUpgradeCheck;
    std::function<void()> OnClick;
};

// Spelled-out constructors: an inherited one would copy the callables it forwards.
#define CORVALE_BUILDING_MARKER_PARAMETERS(Name)                                                                     \
    class Name final : public BuildingMarkerParameters {                                                             \
    public:                                                                                                          \
        Name(std::function<void()> onClick, std::function<bool()> canFinishUpgradeCheck, const Engine::Vector3& offset) \
            : BuildingMarkerParameters(std::move(onClick), std::move(canFinishUpgradeCheck), offset) {}              \
    }
CORVALE_BUILDING_MARKER_PARAMETERS(WarehouseMarkerParameters);
CORVALE_BUILDING_MARKER_PARAMETERS(WagonDepotMarkerParameters);
CORVALE_BUILDING_MARKER_PARAMETERS(SupplyDepotMarkerParameters);
CORVALE_BUILDING_MARKER_PARAMETERS(LocomotiveDepotMarkerParameters);
CORVALE_BUILDING_MARKER_PARAMETERS(FuelStationMarkerParameters);
CORVALE_BUILDING_MARKER_PARAMETERS(CargoCraneMarkerParameters);
CORVALE_BUILDING_MARKER_PARAMETERS(PassengerStationMarkerParameters);
#undef CORVALE_BUILDING_MARKER_PARAMETERS

// The shape every building marker shares.
class BuildingMarker : public MarkerBase<> {
public:
    Engine::Ref<SharedWidgets::TimeIndicatorBehaviour> _timeIndicator;
    Engine::Ref<SharedWidgets::GameNotificationBehaviour> _gameNotification;
    Engine::Ref<Engine::UIRect> _mainHolder;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibUIStateManager> _stateManager;

    // Switches to the state of that name; the state manager decides about a name it lacks.
    void ChangeStateTo(const std::string& state);
    // Starts the time indicator: down to endTime when isCountdown, else up from startTime.
    void SetTimeIndicator(System::DateTime startTime, System::DateTime endTime, bool isCountdown);
    void StopTimeIndicator();
    // The marker's object is active in the hierarchy and so is its first child.
    bool IsActive() const;
    bool IsNotificationActive() const;
    bool IsNotificationMarkTypeNew() const;
    // Shows or hides the content; the marker keeps following its building either way.
    void ShowMarker(bool value);
    bool IsMarkerShown() const;
    void OnMarkerClicked() override;
    // The state last switched to; empty before the first.
    std::string StateName() const;
    bool IsTimerRunning() const noexcept { return _timerRunning; }

    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(_timeIndicator);
        map(_gameNotification);
        map(_mainHolder);
        map(_stateManager);
    }

protected:
    BuildingMarker() = default;
    BuildingMarker(const BuildingMarker&) = default;

    std::shared_ptr<BuildingMarkerParameters> _parameters;
    bool _timerRunning = false;
};

// A kind takes only its own parameters; none keep the previous ones.
template <class TParameters>
class BuildingMarkerOf : public BuildingMarker {
public:
    void Init(ParametersPtr markerParameters) override {
        _markerParameters = markerParameters;
        if (markerParameters) _parameters = std::dynamic_pointer_cast<TParameters>(markerParameters);
    }

protected:
    BuildingMarkerOf() = default;
    BuildingMarkerOf(const BuildingMarkerOf&) = default;
};

#define CORVALE_BUILDING_MARKER(Name)                                                                                \
    class Name final : public Engine::Cloneable<Name, BuildingMarkerOf<Name##Parameters>> {                          \
    public:                                                                                                          \
        std::string TypeName() const override { return #Name; }                                                      \
    }
CORVALE_BUILDING_MARKER(WarehouseMarker);
CORVALE_BUILDING_MARKER(WagonDepotMarker);
CORVALE_BUILDING_MARKER(SupplyDepotMarker);
CORVALE_BUILDING_MARKER(LocomotiveDepotMarker);
CORVALE_BUILDING_MARKER(FuelStationMarker);
CORVALE_BUILDING_MARKER(CargoCraneMarker);
#undef CORVALE_BUILDING_MARKER

class PassengerStationMarker final
    : public Engine::Cloneable<PassengerStationMarker, BuildingMarkerOf<PassengerStationMarkerParameters>> {
public:
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _moneyAmountHolder;

    // The uncollected money, thousands grouped by a space.
    void SetAutomatizationAmount(std::int32_t amount);

    void RemapReferences(const Engine::ReferenceMap& map) override {
        BuildingMarker::RemapReferences(map);
        map(_moneyAmountHolder);
    }
    std::string TypeName() const override { return "PassengerStationMarker"; }
};

} // namespace Game::Presentation::UI::Markers
