/*
 * Ties a region's entry in the map manager to the lifetime of its component. The manager is looked
 * up anew on both calls, so neither relies on a pointer kept from the other.
 */
#include "Scripts/Game/Presentation/Region/MapRegionBehaviour.h"

#include "Scripts/Game/Presentation/Managers/SceneRegistries/MapManager.h"

namespace Game::Presentation::Region {

namespace {
Managers::MapManager* CurrentMapManager() {
    PresentationContext* context = MapRegionBehaviour::Context();
    return context != nullptr ? context->Map() : nullptr;
}
} // namespace

void MapRegionBehaviour::Awake() {
    if (Managers::MapManager* map = CurrentMapManager()) map->RegisterMapRegion(this);
}

void MapRegionBehaviour::OnDestroy() {
    if (Managers::MapManager* map = CurrentMapManager()) map->UnregisterMapRegion(this);
}

} // namespace Game::Presentation::Region
