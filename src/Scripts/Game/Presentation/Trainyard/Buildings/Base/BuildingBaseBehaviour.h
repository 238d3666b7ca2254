#pragma once
// The view of one trainyard building in the world: it binds the building to its model, turns a
// tap on the building into the building's popup routine, follows the upgrade cycle (the state a
// marker shows, the construction visuals, the once-only time-completed event) and changes nothing
// in the models.
//
// Scene-set fields are set while the object is inactive: BuildingId is built from BuildingIdRaw
// when the component wakes. The tap reaches OnPointerClick through the UI event system (the world
// camera's physics raycaster finds the building's collider).
#include <functional>
#include <memory>
#include <string>

#include "Engine/Component.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Ref.h"
#include "Engine/Transform.h"
#include "Engine/UI/PointerEvents.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Presentation/Managers/MarkerManager.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/Trainyard/Buildings/BuildingEvents.h"
#include "Scripts/Game/Presentation/UI/Markers/Buildings/BuildingMarkers.h"
#include "Scripts/Game/Presentation/UI/OffscreenIndicators/OffscreenIndicators.h"

namespace Game::Model::Trainyard {
class IUpgradableBuildingModel;
}

namespace Game::Presentation::Trainyard::Buildings {

// The shared marker states.
struct MarkersUtils {
    MarkersUtils() = delete;
    static constexpr const char* BuildingDefault = "Default";
    static constexpr const char* BuildingNotBuilded = "NotBuilded";
    static constexpr const char* BuildingClaimUpgrade = "ReadyToClaim";
    static constexpr const char* BuildBuildingTimer = "Timer";
};

class BuildingBaseBehaviour : public Quarrowe::Common::NuvoEngineBehavior<PresentationContext>,
                              public Engine::IPointerClickHandler {
public:
    // Seconds between two checks of the upgrade state.
    static constexpr double CheckPeriod = 0.5;

    Game::Model::Identifiers::TrainYardBuildingId BuildingId;
    // Set in the scene: one of the trainyard building ids.
    std::string BuildingIdRaw;
    // Set in the scene, optional: its local position is the marker's offset.
    Engine::Ref<Engine::Transform> _markerOrigin;
    Engine::Vector3 _defaultMarkerOrigin{0.0F, 20.0F, 0.0F};

    // A tap: the building's routine, unless the tap was a drag or a popup is open.
    void OnPointerClick(const Engine::PointerEventData& eventData) override;
    // What a tap does.
    virtual void ClickOnBuilding() = 0;

    // The marker's offset: the origin's local position when set, else the default.
    Engine::Vector3 MarkerOffset() const;
    // First match: "Timer" while upgrading, "ReadyToClaim" when it can be claimed, "Default" above
    // level 0, else "NotBuilded". "NotBuilded" for a view without a model.
    std::string GetMarkerState() const;
    // Starts the construction visuals while the model is upgrading or can finish its upgrade.
    void RefreshVisual();
    // The periodic check: on a change of state, the time-completed event once per upgrade.
    virtual void CheckUpgradeChange();
    const std::string& LastMarkerState() const noexcept { return _lastMarkerState; }
    bool IsTimerActive() const noexcept { return _isTimerActive; }
    // The building's marker; null before the view started or without a marker manager.
    UI::Markers::BuildingMarker* Marker() const { return _marker.Get(); }
    // The arrows towards the building while it waits to be claimed or has not been seen: made
    // under the station screen's UI from the trainyard's templates, aimed at the marker origin.
    void ShowOffscreenBuildUpgradeIndicator();
    void HideOffscreenBuildingUpgradeIndicator();
    void ShowOffscreenNewIndicator();
    void HideOffscreenNewIndicator();
    UI::OffscreenIndicators::BuildUpgradeOffscreenIndicatorBehaviour* OffscreenUpgradeIndicator() const {
        return _offscreenUpgradeIndicator.Get();
    }
    UI::OffscreenIndicators::NewOffscreenIndicatorBehaviour* OffscreenNewIndicator() const { return _offscreenNewIndicator.Get(); }

    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(_markerOrigin);
        map(_marker);
        map(_offscreenUpgradeIndicator);
        map(_offscreenNewIndicator);
    }

protected:
    BuildingBaseBehaviour() = default;
    BuildingBaseBehaviour(const BuildingBaseBehaviour&) = default;

    // How often the upgrade state is checked.
    virtual double CheckPeriodSeconds() const { return CheckPeriod; }
    // The building's upgrade view of its model; null while there is none.
    virtual const Game::Model::Trainyard::IUpgradableBuildingModel* UpgradeModel() const = 0;
    // The view's marker, created on its own transform by the marker manager; null without one.
    virtual UI::Markers::BuildingMarker* CreateMarker() { return nullptr; }
    // Whether the check hides the marker while nothing waits (the passenger station never does).
    virtual bool HidesIdleMarker() const { return true; }
    // The parameters every kind is created with: the view's click action, its model's claim test
    // and the marker offset.
    template <class TMarker, class TParameters>
    TMarker* CreateMarkerOf() {
        if (!HasMarkerManager()) return nullptr;
        const Engine::Ref<BuildingBaseBehaviour> self(this);
        std::function<void()> onClick = [self] {
            if (BuildingBaseBehaviour* view = self.Get()) view->ClickOnBuilding();
        };
        std::function<bool()> canFinish = [self] {
            const BuildingBaseBehaviour* view = self.Get();
            return view != nullptr && view->CanFinishUpgrade();
        };
        return CreateBuildingMarker<TMarker>(std::make_shared<TParameters>(std::move(onClick), std::move(canFinish), MarkerOffset()));
    }
    bool HasMarkerManager() const;
    // The model's upgrade can be claimed; false without a model.
    bool CanFinishUpgrade() const;
    // Switches the marker when the state changed: the time-completed event once per upgrade.
    void ApplyMarkerState(const std::string& state);

    void Awake() override;
    // Registers the upgrade handlers, refreshes and schedules the check.
    void Start() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool hasFocus) override;

    // The upgraded event of the building: the construction visuals end (not forced).
    void OnUpgraded();
    // The context's services; null without a context.
    PresentationServices* Services() const;

    bool _sentUpgradeCompletedEvent = false;
    std::string _lastMarkerState;
    bool _isTimerActive = false;

    Engine::Ref<UI::Markers::BuildingMarker> _marker;
    Engine::Ref<UI::OffscreenIndicators::BuildUpgradeOffscreenIndicatorBehaviour> _offscreenUpgradeIndicator;
    Engine::Ref<UI::OffscreenIndicators::NewOffscreenIndicatorBehaviour> _offscreenNewIndicator;

    // The new-building arrow while the marker shows and the building has not been seen.
    void CheckNewIndicator();

private:
    template <class TMarker>
    TMarker* CreateBuildingMarker(UI::Markers::MarkerBase<>::ParametersPtr parameters);
    void OnUpgradeStarted(const BuildingEvents::BuildingUpgradeStartedEvent& e);
    void SpawnConstruction();

protected:
    // The marker counts down to the upgrade's end.
    void SetupTimer();
    void EndTimer();
};

template <class TMarker>
TMarker* BuildingBaseBehaviour::CreateBuildingMarker(UI::Markers::MarkerBase<>::ParametersPtr parameters) {
    PresentationContext* context = Context();
    auto* markers = context != nullptr ? context->GetManager<Managers::MarkerManager>() : nullptr;
    return markers != nullptr ? markers->Create<TMarker>(Transform(), std::move(parameters)) : nullptr;
}

} // namespace Game::Presentation::Trainyard::Buildings
