#pragma once
// The marker of a region on the era's map: its name, how many of its counted jobs are done,
// whether it is locked, new or complete, and (in the detail view the map's toggle turns on) a row
// of task markers, one per open job or mega job of the region, in the order of the map's job
// cards. A tap on an unlocked region (or on one of its tasks) opens the region's detail view with
// that card; on a locked one it shakes the lock.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Math/Vector3.h"
#include "Engine/Ref.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextComponent.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.UxLibrary/Animations/UXLibAnimations.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Quarrowe.Common.UxLibrary/Layouts/BaseUXLibLayout.h"
#include "Quarrowe.Common.UxLibrary/ProgressBar/UXLibProgressBar.h"
#include "Quarrowe.Common.UxLibrary/UIStates/UXLibUIStateManager.h"
#include "Scripts/Game/Model/CargoAutomation/CargoAutomationLineSessionData.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/Job/JobSessionData.h"
#include "Scripts/Game/Model/Location/LocationModelEvents.h"
#include "Scripts/Game/Model/MegaJob/LocomotiveMegaJobSessionData.h"
#include "Scripts/Game/Model/PassengerAutomation/PassengerAutomationDepotSessionData.h"
#include "Scripts/Game/Presentation/UI/Markers/Base/MarkerBase.h"
#include "Scripts/Game/Presentation/UI/Markers/Base/MarkerBaseParameters.h"

namespace Game::Presentation::UI::Popups {
class IMapPopup;
}

namespace Game::Presentation::UI::Markers {

class MapRegionMarkerParameters : public MarkerBaseParameters {
public:
    MapRegionMarkerParameters(Game::Model::Identifiers::RegionId regionId, Popups::IMapPopup* mapPopup,
                              std::function<void(const Game::Model::Identifiers::RegionId&)> clickAction,
                              const Engine::Vector3& offset)
        : MarkerBaseParameters(offset.x, offset.y, offset.z), RegionId(std::move(regionId)), MapPopupReference(mapPopup),
          ClickAction(std::move(clickAction)) {}

    Game::Model::Identifiers::RegionId RegionId;
    Popups::IMapPopup* MapPopupReference = nullptr;
    // Carried for the map; the marker never calls it.
    std::function<void(const Game::Model::Identifiers::RegionId&)> ClickAction;
};

// One open job or mega job of a region, showing how far it has got.
class MapRegionMarkerTaskBehaviour final
    : public Engine::Cloneable<MapRegionMarkerTaskBehaviour, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    MapRegionMarkerTaskBehaviour() = default;
    MapRegionMarkerTaskBehaviour(const MapRegionMarkerTaskBehaviour&) = default;

    // Set in the template.
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _button;
    Engine::Ref<Engine::Image> _materialImage;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibProgressBar> _progressBar;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibUIStateManager> _stateManager;
    std::string _cargoJobState = "CargoJob";
    std::string _cargoJobInProgressState = "CargoJobInProgress";
    std::string _cargoJobEnRouteState = "CargoJobEnRoute";
    std::string _cargoJobArrivedState = "CargoJobArrived";
    std::string _passengersJobState = "PassengersJob";
    std::string _passengersJobInProgressState = "PassengersJobInProgress";
    std::string _passengersJobEnRouteState = "PassengersJobEnRoute";
    std::string _passengersJobArrivedState = "PassengersJobArrived";
    std::string _megaJobState = "MegaJob";
    std::string _megaJobEnRouteState = "MegaJobEnRoute";
    std::string _megaJobArrivedState = "MegaJobArrived";
    std::string _materialJobState = "MaterialJob";
    std::string _materialLockJobState = "MaterialLockJob";
    std::string _materialSetupAutomatizationState = "MaterialSetupAutomatization";
    std::string _materialAutomatizationState = "MaterialAutomatization";
    std::string _passengersSetupAutomatizationState = "PassengersSetupAutomatization";
    std::string _passengersAutomatizationState = "PassengersAutomatization";

    void Init(const Game::Model::MegaJob::LocomotiveMegaJobData* megaJobData);
    void InitCargoJob(const Game::Model::Job::JobData* jobData);
    void InitMaterialJob(const Game::Model::Job::JobData* jobData);
    void InitPassengerJob(const Game::Model::Job::JobData* jobData);
    // An automation line's task: running once the line has a milestone, else waiting to be set up.
    // The material line shows the material's picture.
    void Init(const Game::Model::CargoAutomation::CargoAutomationLineSessionData::CargoAutomationLineData& line,
              const Game::Model::Identifiers::MaterialId& materialId);
    void Init(const Game::Model::PassengerAutomation::PassengerAutomationDepotSessionData::PassengerAutomationLineData& line);
    // A tap calls the action with the task's position among its siblings.
    void AssignOnClickAction(std::function<void(int)> action);
    // The state last switched to; empty before the first.
    std::string StateName() const;

    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(_button);
        map(_materialImage);
        map(_progressBar);
        map(_stateManager);
    }
    std::string TypeName() const override { return "MapRegionMarkerTaskBehaviour"; }

protected:
    void OnDestroy() override;

private:
    // The passenger and cargo forms differ only by their states.
    void InitDeliveryJob(const Game::Model::Job::JobData& jobData, const std::string& waiting, const std::string& inProgress,
                         const std::string& enRoute, const std::string& arrived, bool logMissingRoute);
    void ChangeState(const std::string& state);
    void LoadMaterial(const Game::Model::Identifiers::MaterialId& materialId);
};

// The tasks row of a region marker and its counts of the region's work.
class TasksPanelBehaviour final
    : public Engine::Cloneable<TasksPanelBehaviour, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    TasksPanelBehaviour() = default;
    TasksPanelBehaviour(const TasksPanelBehaviour&) = default;

    // Set in the template: the row the tasks are made under and the task template.
    Engine::Ref<Quarrowe::Common::UxLibrary::BaseUXLibLayout> _layout;
    Engine::Ref<MapRegionMarkerTaskBehaviour> _taskTemplate;

    std::int32_t JobCountTotal = 0;
    std::int32_t JobCountRemaining = 0;
    std::int32_t MaterialAmountToDeliver = 0;
    bool IsEnRoute = false;

    void Init(const Game::Model::Identifiers::RegionId& regionId, std::function<void(int)> onClickAction);
    void Refresh();
    std::vector<MapRegionMarkerTaskBehaviour*> Tasks() const;

    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(_layout);
        map(_taskTemplate);
    }
    std::string TypeName() const override { return "TasksPanelBehaviour"; }

protected:
    void OnDestroy() override;

private:
    void OnLocationChanged(const Game::Model::Location::LocationModelEvents::LocationChangedEvent&) { Refresh(); }
    MapRegionMarkerTaskBehaviour* AddTask();

    Game::Model::Identifiers::RegionId _regionId;
    std::function<void(int)> _onClickAction;
    bool _subscribed = false;
};

class MapRegionMarkerBehaviour final
    : public Engine::Cloneable<MapRegionMarkerBehaviour, MarkerBase<MapRegionMarkerParameters>> {
public:
    enum class ViewType : int { NORMAL = 0, DETAIL = 1 };

    static constexpr const char* InitMarkerEvent = "OnInitMarker";
    static constexpr const char* ShowMarkerEvent = "OnShowMarker";
    static constexpr const char* ShowNormalStateEvent = "OnShowNormalState";
    static constexpr const char* ShowTasksEvent = "OnShowTasks";

    MapRegionMarkerBehaviour() = default;
    MapRegionMarkerBehaviour(const MapRegionMarkerBehaviour&) = default;

    // Set in the template.
    Engine::Ref<Engine::UIRect> _lockIndicator;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibProgressBar> _progressBar;
    Engine::Ref<Quarrowe::Common::UxLibrary::BaseUXLibLayout> _nameLayout;
    Engine::Ref<Engine::TextComponent> _nameText;
    Engine::Ref<Engine::TextComponent> _jobsAmountText;
    Engine::Ref<TasksPanelBehaviour> _tasksPanel;
    Quarrowe::Common::UxLibrary::UXLibAnimations _animations;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibUIStateManager> _stateManager;
    std::string _regionState = "Region";
    std::string _regionEventState = "RegionEvent";
    std::string _regionLockedState = "RegionLocked";
    std::string _regionCountdownState = "RegionCountdown";
    std::string _regionNewState = "RegionNew";
    std::string _regionCompletedState = "RegionCompleted";
    std::string _locationState = "Location";
    std::string _locationEventState = "LocationEvent";
    std::string _locationLockedState = "LocationLocked";
    std::string _locationCompletedState = "LocationCompleted";

    using MarkerBase<MapRegionMarkerParameters>::Init;
    void Init(const std::shared_ptr<MapRegionMarkerParameters>& data) override;
    void OnPointerClick(const Engine::PointerEventData& eventData) override;
    // A tap that counted: the region's detail view, or the lock's shake.
    void OnMarkerClicked() override;
    void SetViewType(ViewType viewType, bool useAnimations);
    // "GUI575: completed/total" and the bar.
    void RefreshLocationCount();

    const Game::Model::Identifiers::RegionId& RegionId() const noexcept { return _regionId; }
    ViewType CurrentView() const noexcept { return _viewType; }
    std::string StateName() const;

    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(_lockIndicator);
        map(_progressBar);
        map(_nameLayout);
        map(_nameText);
        map(_jobsAmountText);
        map(_tasksPanel);
        _animations.RemapReferences(map);
        map(_stateManager);
    }
    std::string TypeName() const override { return "MapRegionMarkerBehaviour"; }

protected:
    void OnDestroy() override;

private:
    void OnLocationChanged(const Game::Model::Location::LocationModelEvents::LocationChangedEvent&) {
        RefreshLocationCount();
    }
    void OnTaskClicked(int index);
    bool IsRegionUnlocked() const;
    bool IsRegionNew() const;
    void PlayAnimation(const char* eventName);

    Game::Model::Identifiers::RegionId _regionId;
    Popups::IMapPopup* _mapPopup = nullptr;
    std::function<void(const Game::Model::Identifiers::RegionId&)> _clickAction;
    ViewType _viewType = ViewType::NORMAL;
    bool _subscribed = false;
};

// A job's destination: the material's image, its lock and the automation button.
class MapMaterialDestinationBehaviour final
    : public Engine::Cloneable<MapMaterialDestinationBehaviour, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    MapMaterialDestinationBehaviour() = default;
    MapMaterialDestinationBehaviour(const MapMaterialDestinationBehaviour&) = default;

    Engine::Ref<Engine::Image> _locationImage;
    Engine::Ref<Engine::Image> _lockImage;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _automationButton;

    void Init(const Game::Model::Job::JobData& jobData);

    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(_locationImage);
        map(_lockImage);
        map(_automationButton);
    }
    std::string TypeName() const override { return "MapMaterialDestinationBehaviour"; }
};

} // namespace Game::Presentation::UI::Markers
