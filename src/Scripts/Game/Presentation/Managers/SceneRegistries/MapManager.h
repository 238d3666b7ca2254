#pragma once
// The registry of the map's region components by region id (compared by value): the latest
// component registered under an id replaces the one before.
#include <unordered_map>

#include "Engine/Ref.h"
#include "Quarrowe.Common.Utils/TypeName.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Presentation/Managers/ManagerBase.h"
#include "Scripts/Game/Presentation/Managers/ManagerBehaviourBase.h"

namespace Game::Presentation::Region {
class MapRegionBehaviour;
}

namespace Game::Presentation::Managers {

class MapManager;
class MapManagerBehaviour final : public Engine::Cloneable<MapManagerBehaviour, ManagerBehaviourBase<MapManager>> {};

class MapManager final : public ManagerBase<MapManagerBehaviour> {
public:
    QUARROWE_TYPE_NAME(MapManager, "Game.Presentation.Managers.MapManager");

    // Nothing for a null component.
    void RegisterMapRegion(Region::MapRegionBehaviour* mapRegion);
    // Removes whatever is registered under the component's region id, this component or not.
    void UnregisterMapRegion(Region::MapRegionBehaviour* mapRegion);
    // Null when nothing is registered under the id (or the registered component is gone).
    Region::MapRegionBehaviour* GetMapRegion(const Game::Model::Identifiers::RegionId& regionId) const;

private:
    std::unordered_map<Game::Model::Identifiers::RegionId, Engine::Ref<Region::MapRegionBehaviour>> _registeredRegions;
};

} // namespace Game::Presentation::Managers
