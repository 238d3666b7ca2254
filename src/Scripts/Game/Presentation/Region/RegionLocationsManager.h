#pragma once
// The root of a region scene's locations: when the region screen has loaded its region it finds and
// initialises every location view below it, builds the table of the region's train routes by
// location (which drives the decorative trains) and announces that both are ready; on request of
// the rails manager it ties the build rail points of each location to the rail graph and marks the
// graph points of unbuilt locations as locked by location.
//
// Its services come from the presentation context unless whoever creates it binds others first
// (Bind). It hears the bus from Awake until it is destroyed.
#include <utility>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/Job/JobModelEvents.h"
#include "Scripts/Game/Model/Region/RegionModelEvents.h"
#include "Scripts/Game/Model/TrainRoute/TrainRouteSessionData.h"
#include "Scripts/Game/Model/Trainyard/Rails/RailPoint.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/Region/RegionEvents.h"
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

    std::string TypeName() const override { return "RegionLocationsManager"; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    const PresentationServices* Services() const;
    Quarrowe::Common::EventAggregator* Bus() const;
    void FindLocations();

    const PresentationServices* _services = nullptr;
    // The bus subscribed on in Awake, for the unsubscription.
    Quarrowe::Common::EventAggregator* _subscribedBus = nullptr;
    bool _regionLoadedHandled = false;
    std::vector<Engine::Ref<RegionLocationBehaviour>> _locations;
    Model::Identifiers::RegionId _regionId;
    RoutesTable _trainRoutesAtLocation;
};

} // namespace Game::Presentation::Region
