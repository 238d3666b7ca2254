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
#include <vector>

#include "Engine/Ref.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibBasicComponent.h"
#include "Quarrowe.Common.UxLibrary/UIStates/UXLibUIStateManager.h"
#include "Scripts/Game/Model/Factory/FactoryModelEvents.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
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

// The headquarters' marker: its badge and its content, shown or hidden by its building; it has no
// timer (its time indicator stays unset).
class HeadquartersBuildingMarkerParameters final : public BuildingMarkerParameters {
public:
    HeadquartersBuildingMarkerParameters(std::function<void()> onClick, const Engine::Vector3& offset)
        : BuildingMarkerParameters(std::move(onClick), {}, offset) {}
};

class HeadquartersBuildingMarker final
    : public Engine::Cloneable<HeadquartersBuildingMarker, BuildingMarkerOf<HeadquartersBuildingMarkerParameters>> {
public:
    std::string TypeName() const override { return "HeadquartersBuildingMarker"; }
};

// The row of finished products waiting at one factory: one item per product with its picture and,
// from two up, its amount; the state "Count<n>" for n products up to eight.
class FactoryProductsMarker final
    : public Engine::Cloneable<FactoryProductsMarker, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    FactoryProductsMarker() = default;
    FactoryProductsMarker(const FactoryProductsMarker&) = default;

    std::vector<Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent>> _productItems;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibUIStateManager> _stateManager;
    std::string _count0State = "Count0";
    std::string _count1State = "Count1";
    std::string _count2State = "Count2";
    std::string _count3State = "Count3";
    std::string _count4State = "Count4";
    std::string _count5State = "Count5";
    std::string _count6State = "Count6";
    std::string _count7State = "Count7";
    std::string _count8State = "Count8";

    void Init(const Game::Model::Identifiers::FactoryId& factoryId);
    void Refresh();
    bool HasActiveProductToClaimAmount() const noexcept { return _activeProductToClaimAmount > 0; }
    std::string StateName() const;

    void RemapReferences(const Engine::ReferenceMap& map) override {
        for (auto& item : _productItems) map(item);
        map(_stateManager);
    }
    std::string TypeName() const override { return "FactoryProductsMarker"; }

protected:
    void OnDestroy() override;

private:
    void OnProductionCompleted(const Game::Model::Factory::FactoryModelEvents::FactoryProductionCompletedEvent&) { Refresh(); }
    void OnFactoryChanged(const Game::Model::Factory::FactoryModelEvents::FactoryChangedEvent&) { Refresh(); }

    Game::Model::Identifiers::FactoryId _factoryId;
    std::int32_t _activeProductToClaimAmount = 0;
    bool _subscribed = false;
};

class IndustrialZoneSlotMarkerParameters final : public MarkerBaseParameters {
public:
    IndustrialZoneSlotMarkerParameters(std::function<void()> onClickCallback, std::string factoryName,
                                       Game::Model::Identifiers::FactoryId factoryId, const Engine::Vector3& offset)
        : MarkerBaseParameters(offset.x, offset.y, offset.z), OnClickCallback(std::move(onClickCallback)),
          FactoryName(std::move(factoryName)), FactoryId(std::move(factoryId)) {}

    // Must be given.
    std::function<void()> OnClickCallback;
    // Carried; the marker never reads it.
    std::string FactoryName;
    Game::Model::Identifiers::FactoryId FactoryId;
};

// The marker of one factory slot: the building marker's shape with the factory's products row,
// which moves aside while the main content shows; its badge shows only this factory's codes.
class IndustrialZoneSlotMarker final : public Engine::Cloneable<IndustrialZoneSlotMarker, BuildingMarker> {
public:
    Engine::Ref<FactoryProductsMarker> _factoryProductsMarker;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibUIStateManager> _stateManagerProductPosition;
    std::string _centerPositionState = "CenterPosition";
    std::string _offsetPositionState = "OffsetPosition";

    void Init(ParametersPtr markerParameters) override;
    void ShowMarker(bool value);
    void OnMarkerClicked() override;
    const std::shared_ptr<IndustrialZoneSlotMarkerParameters>& SlotParameters() const noexcept { return _slotParameters; }

    void RemapReferences(const Engine::ReferenceMap& map) override {
        BuildingMarker::RemapReferences(map);
        map(_factoryProductsMarker);
        map(_stateManagerProductPosition);
    }
    std::string TypeName() const override { return "IndustrialZoneSlotMarker"; }

private:
    std::shared_ptr<IndustrialZoneSlotMarkerParameters> _slotParameters;
};

} // namespace Game::Presentation::UI::Markers
