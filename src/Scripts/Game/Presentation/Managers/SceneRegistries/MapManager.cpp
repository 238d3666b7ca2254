/*
 * Stores a handle to each region component in a hash map and resolves it at lookup. The key is
 * read from the component both when it registers and when it unregisters, so RegionId must stay
 * the same in between, or the old entry remains.
 */
#include "Scripts/Game/Presentation/Managers/SceneRegistries/MapManager.h"

#include "Scripts/Game/Presentation/Region/MapRegionBehaviour.h"

namespace Game::Presentation::Managers {

void MapManager::RegisterMapRegion(Region::MapRegionBehaviour* mapRegion) {
    if (mapRegion == nullptr) return;
    _registeredRegions.insert_or_assign(mapRegion->RegionId, Engine::Ref<Region::MapRegionBehaviour>(mapRegion));
}

void MapManager::UnregisterMapRegion(Region::MapRegionBehaviour* mapRegion) {
    if (mapRegion == nullptr) return;
    _registeredRegions.erase(mapRegion->RegionId);
}

Region::MapRegionBehaviour* MapManager::GetMapRegion(const Game::Model::Identifiers::RegionId& regionId) const {
    const auto found = _registeredRegions.find(regionId);
    return found == _registeredRegions.end() ? nullptr : found->second.Get();
}

} // namespace Game::Presentation::Managers
