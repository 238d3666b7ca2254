#pragma once
// Remembers the region locations waiting for their new-location presentation (in memory only, an
// id as often as it was announced), and opens the region popup when the world camera stops
// following something while the region screen shows a region.
#include <vector>

#include "Quarrowe.Common.Application/Events/EventSubscriptions.h"
#include "Quarrowe.Common.Utils/TypeName.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Presentation/Camera/WorldCameraEvents.h"
#include "Scripts/Game/Presentation/Managers/ManagerBase.h"
#include "Scripts/Game/Presentation/Managers/ManagerBehaviourBase.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"
#include "Scripts/Game/Presentation/Managers/RegionManagerEvents.h"

namespace Game::Presentation::Managers {

class RegionManager;
class RegionManagerBehaviour final
    : public Engine::Cloneable<RegionManagerBehaviour, ManagerBehaviourBase<RegionManager>> {};

class RegionManager final : public ManagerBase<RegionManagerBehaviour> {
public:
    QUARROWE_TYPE_NAME(RegionManager, "Game.Presentation.Managers.RegionManager");

    RegionManager();
    // The services (bus, definitions, screens, popups) must outlive the manager.
    explicit RegionManager(const PresentationServices& services) : _services(services) {}
    ~RegionManager() override { RegionManager::Dispose(); }
    RegionManager(const RegionManager&) = delete;
    RegionManager& operator=(const RegionManager&) = delete;

    void Init() override;
    // Unsubscribes; a second call does nothing.
    void Dispose() override;

    bool IsLocationToShowNew(const Game::Model::Identifiers::LocationId& locationId) const;
    // Removes the first occurrence only.
    void RemoveLocationToShowNew(const Game::Model::Identifiers::LocationId& locationId);

    void OnLocationToShow(const RegionManagerEvents::LocationToShowNewEvent& evt);
    void OnCameraStoppedFollow(const std::shared_ptr<Camera::WorldCameraEvents::CameraStoppedFollowEvent>& evt);

private:
    const PresentationServices& _services;
    Quarrowe::Common::EventSubscriptions _subscriptions;
    std::vector<Game::Model::Identifiers::LocationId> _locationsToShowNew;
};

} // namespace Game::Presentation::Managers
