#pragma once
// The root of a region scene's locations: when the region screen has loaded its region it finds and
// initialises every location view below it, builds the table of the region's train routes by
// location (which drives the decorative trains) and announces that both are ready; on request of
// the rails manager it ties the build rail points of each location to the rail graph and marks the
// graph points of unbuilt locations as locked by location.
//
// It also plays the cinematic reveal: the stages waiting to be collected and the locations to be
// shown as new are queued (first in, first out; upgrades before new ones); while the region screen
// is shown the marker canvas is hidden, the camera is flown to each location in turn, the stage is
// collected by command (with the next stage's dialogue, when it has speech) or the new look shown,
// and at the end the markers come back and the world camera stands over the last location shown.
// A reveal found while the region screen is still switching in starts once it is shown; the
// tutorial can block reveals, and its unblocking plays what was queued.
//
// Its services come from the presentation context unless whoever creates it binds others first
// (Bind). It hears the bus from Awake until it is destroyed.
#include <utility>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Ref.h"
#include "Engine/Routine.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/Job/JobModelEvents.h"
#include "Scripts/Game/Model/Region/RegionModelEvents.h"
#include "Scripts/Game/Model/TrainRoute/TrainRouteSessionData.h"
#include "Scripts/Game/Model/Trainyard/Rails/RailPoint.h"
#include "Scripts/Game/Presentation/Managers/CinematicEvents.h"
#include "Scripts/Game/Presentation/Managers/ScreenEvents.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/Region/RegionEvents.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupEvents.h"
#include "Scripts/Game/Presentation/Region/RegionLocationBehaviour.h"

namespace Game::Presentation {
struct PresentationServices;
}

namespace Game::Presentation::Region {

class RegionPathfindingManager;

class RegionLocationsManager final
    : public Engine::Cloneable<RegionLocationsManager, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    using RouteList = std::vector<Model::TrainRoute::TrainRouteData>;
    // Location -> its routes, in the order of the region's jobs.
    using RoutesTable = std::vector<std::pair<Model::Identifiers::LocationId, RouteList>>;

    RegionLocationsManager() = default;
    // A copy takes nothing but the scene's settings.
    RegionLocationsManager(const RegionLocationsManager& other) : Cloneable(other) {}
    RegionLocationsManager& operator=(const RegionLocationsManager&) = delete;

    // The services to use instead of the context's; they must outlive the manager. Bind before
    // the manager's object becomes active, so that it subscribes on their bus.
    void Bind(const PresentationServices* services) { _services = services; }

    // The region shown is the region screen's; without a region screen, the event's region.
    void OnRegionLoaded(const Model::Region::RegionModelEvents::RegionLoadedEvent& evt);
    void RegisterLocations();
    RoutesTable GetTrainRoutesAtLocations() const;
    void OnJobCreated(const Model::Job::JobModelEvents::JobCreatedEvent& evt);
    // Every build rail point gets the navigation point of the graph vertex at its position, locked
    // by location while the location has a locked build rail point. A missing vertex raises the
    // graph's error and the set-up stops there.
    void SetupLocationsNavigationPoints(RegionPathfindingManager& pathfindingManager);

    const std::vector<Engine::Ref<RegionLocationBehaviour>>& Locations() const noexcept { return _locations; }
    const Model::Identifiers::RegionId& RegionId() const noexcept { return _regionId; }
    const RoutesTable& TrainRoutesAtLocation() const noexcept { return _trainRoutesAtLocation; }
    // The routes of a location; null when the table has no entry for it.
    RouteList* RoutesAt(const Model::Identifiers::LocationId& locationId);
    // The views whose build rail points are all unlocked, in view order.
    std::vector<RegionLocationBehaviour*> UnlockedLocations() const;
    RegionLocationBehaviour* GetLocationBehaviourById(const Model::Identifiers::LocationId& locationId) const;
    bool IsRailPointABuildLocation(const Model::Trainyard::RailPoint* railPoint) const;

    void OnJobCompleted(const Model::Job::JobModelEvents::JobsCompletedEvent& evt);
    void OnRegionPopupOpened(const UI::Popup::OnPopupOpened& evt);
    // With the "region" popup open: its location deselected and its back button ignored or taken.
    void SetRegionPopupIgnoreBackButton(bool ignore);
    void OnCinematicsUnblocked(const Managers::CinematicEvents::CinematicUnblocked& evt);
    // Queues the locations with a stage waiting (as upgrades) and those to be shown as new; starts
    // the reveal when something was queued and the tutorial does not block reveals.
    void CheckForCinematicVisualUpgrades();
    // The next location of the reveal while the region screen is shown, or the reveal's end when
    // both queues are empty.
    void ShowNewOrVisualUpgradeLocation();
    bool InCinematic() const noexcept { return _inCinematic; }
    const std::vector<Engine::Ref<RegionLocationBehaviour>>& LocationsToShowUpgrade() const noexcept {
        return _CINEMATIC_locationsToShowUpgrade;
    }
    const std::vector<Engine::Ref<RegionLocationBehaviour>>& LocationsToShowNew() const noexcept {
        return _CINEMATIC_locationsToShowNew;
    }

    std::string TypeName() const override { return "RegionLocationsManager"; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    const PresentationServices* Services() const;
    Quarrowe::Common::EventAggregator* Bus() const;
    void FindLocations();
    void OnScreenChanged(const Game::Behaviour::OnScreenChangedEvent& evt);
    bool IsRegionScreenActive() const;
    void SetMarkersActive(bool active) const;
    // The region-location preset over the stage's view target (or the marker origin).
    void FlyCameraTo(RegionLocationBehaviour& view, int visualIndex);
    // One location of the reveal (waits in real seconds); a step that finds the region screen no
    // longer shown ends it at once, leaving the queues as they are.
    Engine::Routine NextLocationToShow();

    const PresentationServices* _services = nullptr;
    // The bus subscribed on in Awake, for the unsubscription.
    Quarrowe::Common::EventAggregator* _subscribedBus = nullptr;
    bool _regionLoadedHandled = false;
    std::vector<Engine::Ref<RegionLocationBehaviour>> _locations;
    Model::Identifiers::RegionId _regionId;
    RoutesTable _trainRoutesAtLocation;
    std::vector<Engine::Ref<RegionLocationBehaviour>> _CINEMATIC_locationsToShowNew;
    std::vector<Engine::Ref<RegionLocationBehaviour>> _CINEMATIC_locationsToShowUpgrade;
    bool _markersActiveState = true;
    bool _inCinematic = false;
    bool _cinematicLocationShown = false;
    Engine::Vector3 _lastUnlockPosition;
    // A reveal that found the region screen not yet shown; it starts when the screen is.
    bool _waitingForRegionScreen = false;
};

} // namespace Game::Presentation::Region
