/*
 * Reacts to two bus events between Init and Dispose. One appends location ids to a list that
 * callers query and shorten themselves; the other turns the end of a camera follow into a region
 * popup. The two share only the subscriptions and the services.
 */
#include "Scripts/Game/Presentation/Managers/SceneRegistries/RegionManager.h"

#include <algorithm>

#include "Quarrowe.Common.Application/Events/EventAggregator.h"
#include "Quarrowe.Common.Popups/IPopupManager.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/LocationDefinition.h"
#include "Scripts/Game/Presentation/Managers/ManagerInterfaces.h"
#include "Scripts/Game/Presentation/Popups/RegionPopupParameters.h"

namespace Game::Presentation::Managers {

using Quarrowe::Common::MakeHandler;

RegionManager::RegionManager() : RegionManager(ContextServices()) {}

void RegionManager::Init() {
    auto& bus = Require(_services.EventAggregator);
    _subscriptions.Add<&RegionManager::OnLocationToShow>(bus, this);
    _subscriptions.Add<&RegionManager::OnCameraStoppedFollow>(bus, this);
}

// Only the subscriptions go; the waiting locations stay in the list.
void RegionManager::Dispose() {
    _subscriptions.Clear();
}

bool RegionManager::IsLocationToShowNew(const Game::Model::Identifiers::LocationId& locationId) const {
    return std::find(_locationsToShowNew.begin(), _locationsToShowNew.end(), locationId) != _locationsToShowNew.end();
}

// An id announced twice needs two calls: after the first, IsLocationToShowNew still returns true.
void RegionManager::RemoveLocationToShowNew(const Game::Model::Identifiers::LocationId& locationId) {
    const auto found = std::find(_locationsToShowNew.begin(), _locationsToShowNew.end(), locationId);
    // The test is needed because erasing the end iterator is undefined behaviour.
    if (found != _locationsToShowNew.end()) _locationsToShowNew.erase(found);
}

void RegionManager::OnLocationToShow(const RegionManagerEvents::LocationToShowNewEvent& evt) {
    auto& definitions = Require(_services.Definitions);
    const auto definition = definitions.Find<::Definitions::LocationDefinition>(evt.LocationId.Id());
    // A location the definitions do not know has no cinematic to wait for.
    if (definition == nullptr || !definition->ShowNewCinematic) return;
    _locationsToShowNew.push_back(evt.LocationId);
}

void RegionManager::OnCameraStoppedFollow(const std::shared_ptr<Camera::WorldCameraEvents::CameraStoppedFollowEvent>&) {
    // The event's content is not used; the region comes from the screen manager at this moment,
    // and without one no popup opens.
    const std::optional<Game::Model::Identifiers::RegionId> region = Require(_services.ScreenManager).ActiveRegionId();
    if (!region) return;
    Require(_services.NewPopups).Open(RegionPopupParameters{*region});
}

} // namespace Game::Presentation::Managers
