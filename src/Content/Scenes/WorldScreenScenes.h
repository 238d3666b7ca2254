#pragma once
// The scenes the world's remote screens load by address: the headquarters, the depot show-room and
// the era maps the game ships (an era's map address is its definitions row's map asset).
#include <string>

namespace Definitions {
class GameDefinitions;
}

namespace Content::Scenes {

inline constexpr const char* HeadquartersSceneName = "HQScene";
inline constexpr const char* DepotSceneName = "DepotScene";
// The era maps shipped, by address.
inline constexpr const char* EraMapSceneNames[] = {"Map1930", "Map1950", "Map1970"};
// A region's scene goes by the region's id. The event region has a harbour and a depot location
// of its own; every other region lays its locations out along one main line.
inline constexpr const char* EventRegionSceneName = "region_3";
inline constexpr const char* EventShipLocation = "location_d";
inline constexpr const char* RegionDepotLocation = "location_e";
// The region's closed-circuit coal train: its locomotive and its two wagons.
inline constexpr const char* RegionCircuitLocomotiveAsset = "loco_steam_asset";
inline constexpr const char* RegionCircuitWagonAsset = "hopper_basic_1_asset";

std::string ScenePathOf(const std::string& sceneName);
// The show-room's root "DepotShowRoom": the train spawner with its bubble (and the bubble's
// material), the objects hidden while the bubble is opaque and the upgrade-view camera.
void AddDepotShowRoom();
void RegisterWorldScreenScenes();
// A scene for each region of the definitions, by its id (the event region keeps its own); an id
// that is no plain scene name, or the name of another scene, gets none.
void RegisterRegionScenes(::Definitions::GameDefinitions& definitions);

} // namespace Content::Scenes
