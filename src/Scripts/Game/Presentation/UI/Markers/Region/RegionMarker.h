#pragma once
// The marker over a location of a region: what work the location has (a cargo job, a raw material
// job, a mega job or nothing known) and how far it has got (not started, in progress, the train en
// route or arrived), refreshed every second; the location's own state (default, new, upgrade) as
// its owner sets it; and, while the location has not been seen, its badge. A tap runs the owner's
// action.
//
// DebugRegionMarker is the developer's label over a location: its id and, with mesh switchers,
// its shown stage of the stages they hold.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Math/Vector3.h"
#include "Engine/Ref.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextComponent.h"
#include "Quarrowe.Common.UxLibrary/ProgressBar/UXLibProgressBar.h"
#include "Quarrowe.Common.UxLibrary/UIStates/UXLibUIStateManager.h"
#include "Scripts/Definitions/JobDefinition.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/Job/JobSessionData.h"
#include "Scripts/Game/Model/MegaJob/LocomotiveMegaJobSessionData.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/GameNotificationBehaviour.h"
#include "Scripts/Game/Presentation/UI/Markers/Base/MarkerBase.h"
#include "Scripts/Game/Presentation/UI/Markers/Base/MarkerBaseParameters.h"
#include "Scripts/Game/Presentation/World/MeshSwitchers/MeshSwitcherBehaviour.h"

namespace Game::Presentation::UI::Markers {

class RegionMarkerParameters : public MarkerBaseParameters {
public:
    RegionMarkerParameters(std::function<void()> onClick, Game::Model::Identifiers::RegionId regionId,
                           Game::Model::Identifiers::LocationId locationId, const Engine::Vector3& offset)
        : MarkerBaseParameters(offset.x, offset.y, offset.z), OnClick(std::move(onClick)), RegionId(std::move(regionId)),
          LocationId(std::move(locationId)) {}

    // May be empty.
    std::function<void()> OnClick;
    Game::Model::Identifiers::RegionId RegionId;
    Game::Model::Identifiers::LocationId LocationId;
};

class RegionMarker final : public Engine::Cloneable<RegionMarker, MarkerBase<RegionMarkerParameters>> {
public:
    static constexpr const char* MegaJobSprite = "locomotives_all";
    static constexpr double ProgressPeriod = 1.0;

    RegionMarker() = default;
    RegionMarker(const RegionMarker&) = default;

    // Set in the template.
    Engine::Ref<Engine::Image> _materialImage;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibProgressBar> _progressBar;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibUIStateManager> _visualStateManager;
    std::string _cargoState = "Job";
    std::string _rawMaterialState = "RawMaterial";
    std::string _megaJobState = "MegaJob";
    std::string _unknownState = "Unknown";
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibUIStateManager> _jobProgressStateManager;
    std::string _notStartedState = "Default";
    std::string _inProgressState = "InProgress";
    std::string _enRouteState = "EnRoute";
    std::string _arrivedState = "Arrived";
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibUIStateManager> _stateManager;
    std::string _defaultState = "Default";
    std::string _newState = "New";
    std::string _upgradeState = "Upgrade";
    Engine::Ref<SharedWidgets::GameNotificationBehaviour> _gameNotification;

    using MarkerBase<RegionMarkerParameters>::Init;
    // Nothing while the trainyard has no station.
    void Init(const std::shared_ptr<RegionMarkerParameters>& data) override;
    void OnMarkerClicked() override;
    void ShowDefaultState();
    void ShowNewState();
    void ShowUpgradeState();
    // Cargo, passenger and mega-job progress in turn, each only where its data apply.
    void UpdateProgress();

    std::string VisualStateName() const;
    std::string JobProgressStateName() const;
    std::string StateName() const;

    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(_materialImage);
        map(_progressBar);
        map(_visualStateManager);
        map(_jobProgressStateManager);
        map(_stateManager);
        map(_gameNotification);
    }
    std::string TypeName() const override { return "RegionMarker"; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SetCargoProgress();
    void SetPassengerProgress();
    void SetMegaJobProgress();
    // The bar at (total - current) of total at once, its first sub-part's text the current amount.
    void ShowInProgress(const Game::Model::ValueObjects::MaterialProgress& progress);
    // "Arrived" at the unload point or without a route, else "EnRoute".
    void ShowRouteState(bool logMissingRoute);

    std::shared_ptr<RegionMarkerParameters> _regionMarkerParameters;
    std::optional<Game::Model::Job::JobData> _jobData;
    std::shared_ptr<const ::Definitions::JobDefinition> _jobDefinition;
    std::shared_ptr<Game::Model::MegaJob::LocomotiveMegaJobData> _megaJobData;
    bool _scheduled = false;
};

class DebugRegionMarkerParameters : public MarkerBaseParameters {
public:
    DebugRegionMarkerParameters(Game::Model::Identifiers::LocationId locationId, std::int32_t noDataVisualIndex,
                                std::vector<Engine::Ref<World::MeshSwitcherBehaviour>> meshSwitchers,
                                const Engine::Vector3& offset)
        : MarkerBaseParameters(offset.x, offset.y, offset.z), LocationId(std::move(locationId)),
          NoDataVisualIndex(noDataVisualIndex), MeshSwitchers(std::move(meshSwitchers)) {}

    Game::Model::Identifiers::LocationId LocationId;
    // The stage shown while the location has no data.
    std::int32_t NoDataVisualIndex = 0;
    std::vector<Engine::Ref<World::MeshSwitcherBehaviour>> MeshSwitchers;
};

class DebugRegionMarker final : public Engine::Cloneable<DebugRegionMarker, MarkerBase<DebugRegionMarkerParameters>> {
public:
    DebugRegionMarker() = default;
    DebugRegionMarker(const DebugRegionMarker&) = default;

    // Set in the template.
    Engine::Ref<Engine::TextComponent> _debugText;
    Engine::Ref<Engine::SceneObject> _debugRegionHolder;

    using MarkerBase<DebugRegionMarkerParameters>::Init;
    void Init(const std::shared_ptr<DebugRegionMarkerParameters>& data) override;
    void SetEnabled(bool isEnabled);

    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(_debugText);
        map(_debugRegionHolder);
    }
    std::string TypeName() const override { return "DebugRegionMarker"; }
};

} // namespace Game::Presentation::UI::Markers
