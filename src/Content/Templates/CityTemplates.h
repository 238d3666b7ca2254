#pragma once
// The city as the game scene's spawner makes it: the city root with its grid, extensions and
// visualisers; the building, road-piece and parcel templates the catalog names for the city
// definitions; and the edit marker of a building being placed.
namespace Engine {
class SceneObject;
}
namespace Game::Presentation {
class AssetManagerBehaviour;
}

namespace Content::Templates {

inline constexpr const char* CityRootKey = "Assets/Prefabs/City/CityRoot";
// The grid: 20 x 20 tiles of 12 units north of the trainyard, its corner at (-120, 84).
inline constexpr int CityGridSize = 20;
inline constexpr float CityNodeSize = 12.0f;
inline constexpr float CityGridOffsetX = -120.0f;
inline constexpr float CityGridOffsetZ = 84.0f;

// Residential buildings grow floor by floor; service buildings come from the workshop's
// prototypes (a story stacker with two details, a wall-panel box).
inline constexpr const char* ResidentialSmallKey = "res_small_asset";
inline constexpr const char* ResidentialTallKey = "res_tall_asset";
inline constexpr const char* ServiceParkKey = "svc_park_asset";
inline constexpr const char* ServiceSchoolKey = "svc_school_asset";
inline constexpr const char* WallPanelWindowKey = "Assets/Prefabs/City/WallPanels/Window";
inline constexpr const char* WallPanelPlainKey = "Assets/Prefabs/City/WallPanels/Plain";

void BuildCityRoot(Engine::SceneObject& root);
void BuildResidentialSmall(Engine::SceneObject& root);
void BuildResidentialTall(Engine::SceneObject& root);
void BuildServicePark(Engine::SceneObject& root);
void BuildServiceSchool(Engine::SceneObject& root);

// The building fallbacks by size and the highlight pieces of the asset manager's behaviour.
void SetCityAssets(Game::Presentation::AssetManagerBehaviour& assets);

// Registers every city template.
void RegisterCityTemplates();

} // namespace Content::Templates
