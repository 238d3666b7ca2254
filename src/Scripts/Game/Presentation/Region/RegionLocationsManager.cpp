#include "Scripts/Game/Presentation/Region/RegionLocationsManager.h"

#include <algorithm>
#include <memory>

#include "Quarrowe.Common.Application/Events/EventAggregator.h"
#include "Quarrowe.Common.Application/Events/EventHandler.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/JobDefinition.h"
#include "Scripts/Game/Model/Job/JobModel.h"
#include "Scripts/Game/Model/TrainRoute/TrainRouteModel.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"
#include "Scripts/Game/Presentation/Managers/ManagerInterfaces.h"
#include "Scripts/Game/Presentation/Region/RegionPathfindingManager.h"

namespace Game::Presentation::Region {

using Model::Identifiers::LocationId;

const PresentationServices* RegionLocationsManager::Services() const {
    if (_services != nullptr) return _services;
    PresentationContext* context = Context();
    return context != nullptr ? &context->Services() : nullptr;
}

Quarrowe::Common::EventAggregator* RegionLocationsManager::Bus() const {
    const PresentationServices* services = Services();
    return services != nullptr ? services->EventAggregator : nullptr;
}

void RegionLocationsManager::Awake() {
    _subscribedBus = Bus();
    if (_subscribedBus == nullptr) return;
    _subscribedBus->Register<Model::Region::RegionModelEvents::RegionLoadedEvent>(
        Quarrowe::Common::MakeHandler<&RegionLocationsManager::OnRegionLoaded>(this), 0);
    _subscribedBus->Register<Model::Job::JobModelEvents::JobCreatedEvent>(
        Quarrowe::Common::MakeHandler<&RegionLocationsManager::OnJobCreated>(this), 0);
}

void RegionLocationsManager::OnDestroy() {
    if (_subscribedBus == nullptr) return;
    _subscribedBus->Unregister<Model::Region::RegionModelEvents::RegionLoadedEvent>(
        Quarrowe::Common::MakeHandler<&RegionLocationsManager::OnRegionLoaded>(this));
    _subscribedBus->Unregister<Model::Job::JobModelEvents::JobCreatedEvent>(
        Quarrowe::Common::MakeHandler<&RegionLocationsManager::OnJobCreated>(this));
    _subscribedBus = nullptr;
}

void RegionLocationsManager::OnRegionLoaded(const Model::Region::RegionModelEvents::RegionLoadedEvent& evt) {
    // A region is loaded once per manager.
    if (_regionLoadedHandled) return;
    _regionLoadedHandled = true;
    _regionId = evt.RegionId;
    const PresentationServices* services = Services();
    if (services != nullptr && services->ScreenManager != nullptr) {
        if (auto active = services->ScreenManager->ActiveRegionId()) _regionId = *active;
    }
    RegisterLocations();
    _trainRoutesAtLocation = GetTrainRoutesAtLocations();
    if (Quarrowe::Common::EventAggregator* bus = Bus()) {
        bus->Trigger(RegionEvents::LoadedLocationAndTrainData{});
    }
}

void RegionLocationsManager::FindLocations() {
    _locations.clear();
    for (RegionLocationBehaviour* view : GetComponentsInChildren<RegionLocationBehaviour>(true)) {
        _locations.emplace_back(view);
    }
}

void RegionLocationsManager::RegisterLocations() {
    FindLocations();
    for (const auto& location : _locations) {
        if (RegionLocationBehaviour* view = location.Get()) view->Init();
    }
}

RegionLocationsManager::RoutesTable RegionLocationsManager::GetTrainRoutesAtLocations() const {
    RoutesTable table;
    const PresentationServices* services = Services();
    if (services == nullptr || services->JobModel == nullptr || services->Definitions == nullptr ||
        !_regionId.HasValue()) {
        return table;
    }
    const std::vector<Model::TrainRoute::TrainRouteData> routes =
        services->TrainRouteModel != nullptr ? services->TrainRouteModel->GetTrainRoutesInRegion(_regionId)
                                             : std::vector<Model::TrainRoute::TrainRouteData>{};
    for (const Model::Job::JobData& job : services->JobModel->GetJobsInRegion(_regionId)) {
        const auto row = services->Definitions->Find<::Definitions::JobDefinition>(job.DefinitionId.Id());
        if (row == nullptr) continue;
        const LocationId location = row->LocationId();
        auto entry = std::find_if(table.begin(), table.end(), [&](const auto& e) { return e.first == location; });
        // Two jobs at one location share its entry: their routes follow each other in job order.
        if (entry == table.end()) entry = table.insert(table.end(), {location, RouteList{}});
        for (const auto& route : routes) {
            if (route.JobDefinitionId == job.DefinitionId) entry->second.push_back(route);
        }
    }
    return table;
}

void RegionLocationsManager::OnJobCreated(const Model::Job::JobModelEvents::JobCreatedEvent&) {
    _trainRoutesAtLocation = GetTrainRoutesAtLocations();
}

RegionLocationsManager::RouteList* RegionLocationsManager::RoutesAt(const LocationId& locationId) {
    for (auto& [location, routes] : _trainRoutesAtLocation) {
        if (location == locationId) return &routes;
    }
    return nullptr;
}

void RegionLocationsManager::SetupLocationsNavigationPoints(RegionPathfindingManager& pathfindingManager) {
    for (const auto& view : _locations) {
        if (!view) continue;
        const bool lockedByLocation = !view->LocationHasUnlockedPoints();
        for (const auto& railPoint : view->BuildRailpoints) {
            if (!railPoint) continue;
            Model::Train::NavigationPoint* point = pathfindingManager.GetVertex(railPoint->Position)->NavigationPoint();
            railPoint->AssignedNavigationPoint = point;
            point->SetLockedByLocation(lockedByLocation);
        }
    }
}

std::vector<RegionLocationBehaviour*> RegionLocationsManager::UnlockedLocations() const {
    std::vector<RegionLocationBehaviour*> unlocked;
    for (const auto& view : _locations) {
        if (view && view->LocationHasUnlockedPoints()) unlocked.push_back(view.Get());
    }
    return unlocked;
}

RegionLocationBehaviour* RegionLocationsManager::GetLocationBehaviourById(const LocationId& locationId) const {
    for (const auto& view : _locations) {
        if (view && view->LocationId() == locationId) return view.Get();
    }
    return nullptr;
}

bool RegionLocationsManager::IsRailPointABuildLocation(const Model::Trainyard::RailPoint* railPoint) const {
    return std::any_of(_locations.begin(), _locations.end(),
                       [railPoint](const auto& view) { return view && view->IsBuildRailPoint(railPoint); });
}

} // namespace Game::Presentation::Region
