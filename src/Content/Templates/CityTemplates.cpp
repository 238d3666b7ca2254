/*
 * Builds the city's scene objects in code and registers a builder for each under a template key.
 * Small helpers make named children and drawn boxes; the builders combine them into houses,
 * services, roads, parcels and highlight pieces, then hand references to those parts to the
 * components that use them. The city root is the object that carries the grid, its extensions and
 * its visualizers. Some steps go through the registry: the school fetches its wall panels by key,
 * and the asset slots are filled by key as well, so the registration has to come before either of
 * them runs.
 */
#include "Content/Templates/CityTemplates.h"

#include "Content/Templates/WorldShapes.h"
#include <memory>
#include <string>
#include <vector>

#include "Engine/Material.h"
#include "Engine/Mesh.h"
#include "Engine/Physics.h"
#include "Engine/Random.h"
#include "Engine/Renderer.h"
#include "Engine/Resources.h"
#include "Engine/SceneObject.h"
#include "Engine/Templates.h"
#include "Engine/Transform.h"
#include "Engine/UI/Image.h"
#include "Grid/Scripts/Data/Grid/GridManager.h"
#include "Grid/Scripts/Data/GridExtensionManagers/GridExtensionsManager.h"
#include "Grid/Scripts/Visualization/Grid/GridNodeVisualizersManager.h"
#include "Scripts/Game/Model/City/Grid/BuildingRoadConnectionExtension.h"
#include "Scripts/Game/Model/City/Grid/CityBuildingExtension.h"
#include "Scripts/Game/Presentation/City/Blocker/BlockerExtension.h"
#include "Scripts/Game/Presentation/City/Buildings/CityBuildingVisualizer.h"
#include "Scripts/Game/Presentation/City/CityBehaviour.h"
#include "Scripts/Game/Presentation/City/CityGlobalBakingVisualizer.h"
#include "Scripts/Game/Presentation/City/GridInput/GridInputExtension.h"
#include "Scripts/Game/Presentation/City/Highlight/CityAuraHighlightVisualizer.h"
#include "Scripts/Game/Presentation/City/Highlight/CityHighlightBehaviour.h"
#include "Scripts/Game/Presentation/City/Highlight/CityHighlightBehaviourTile.h"
#include "Scripts/Game/Presentation/City/Highlight/CityHighlightEvents.h"
#include "Scripts/Game/Presentation/City/Highlight/CityHighlightExtension.h"
#include "Scripts/Game/Presentation/City/Highlight/CityHighlightVisualizer.h"
#include "Scripts/Game/Presentation/City/Highlight/CityPerTileAuraExtension.h"
#include "Scripts/Game/Presentation/City/Highlight/CityPerTileAuraVisualizer.h"
#include "Scripts/Game/Presentation/City/MoveBuilding/GridMoveBuildingExtension.h"
#include "Scripts/Game/Presentation/City/Parcels/CityParcelBehaviour.h"
#include "Scripts/Game/Presentation/City/Parcels/CityParcelExtension.h"
#include "Scripts/Game/Presentation/City/Parcels/CityParcelVisualizer.h"
#include "Scripts/Game/Presentation/City/Roads/CityRoadBehaviour.h"
#include "Scripts/Game/Presentation/City/Roads/CityRoadVisualData.h"
#include "Scripts/Game/Presentation/City/Roads/CityRoadsExtension.h"
#include "Scripts/Game/Presentation/City/Roads/CityRoadsVisualizer.h"
#include "Scripts/Game/Presentation/Managers/AssetManager.h"
#include "Scripts/Game/Presentation/Managers/Behaviours/AssetManagerBehaviour.h"
#include "Scripts/Game/Presentation/World/BuildingGenerators/BuildingLevel.h"
#include "Scripts/Game/Presentation/World/BuildingGenerators/BuildingLod.h"
#include "Scripts/Game/Presentation/World/BuildingGenerators/CityBuildingBuilder.h"
#include "Scripts/Game/Presentation/World/BuildingGenerators/CityBuildingGenerator2.h"
#include "Scripts/Game/Presentation/World/BuildingGenerators/InstancedTiling.h"
#include "Scripts/Game/Presentation/World/BuildingGenerators/RandomChildBasedOnWeight.h"
#include "Scripts/Game/Presentation/World/BuildingGenerators/RandomChildren.h"
#include "Scripts/Game/Presentation/World/BuildingGenerators/SimpleBuildingGenerator.h"

namespace Content::Templates {

namespace City = Game::Presentation::City;
namespace World = Game::Presentation::World;
using Engine::Ref;
using Engine::SceneObject;
using Engine::Transform;
using Engine::Vector3;

namespace {

// The bare pointer is for use while a template is being built; what components keep is a Ref made
// from it. The position is relative to the parent, so moving a group such as the residential
// "Rotation" moves everything under it.
SceneObject* Child(SceneObject& parent, const std::string& name, Vector3 localPosition = Vector3()) {
    SceneObject* child = SceneObject::Create(name, Ref<Transform>(parent.Transform()));
    child->Transform()->SetLocalPosition(localPosition);
    return child;
}

// Dereferences the object at once, so it takes only the result of a creation that succeeded, never
// a null pointer.
Ref<Transform> RefOf(SceneObject* object) { return Ref<Transform>(object->Transform()); }

// A part that draws: a box of that size standing on its origin, in its kind's colour.
SceneObject* Part(SceneObject& parent, const std::string& name, WorldKind kind, Vector3 size,
                  Vector3 localPosition = Vector3()) {
    return WorldBoxChild(parent, name, kind, size, localPosition);
}

// A variant group over named parts, one weight each.
World::RandomChildBasedOnWeight* Variants(SceneObject& parent, const std::string& name,
                                          const std::vector<std::string>& parts, std::vector<int> weights,
                                          Vector3 localPosition) {
    SceneObject* group = Child(parent, name, localPosition);
    // Children are created in the order of the names, and that order is what ties a part to its
    // weight: with {4, 2, 1}, the first name gets 4 and the third gets 1. Callers must pass lists
    // of equal length, as nothing here checks it.
    for (const std::string& part : parts) Part(*group, part, WorldKind::CityDetail, Vector3(2.0f, 2.0f, 0.2f));
    auto* variants = group->AddComponent<World::RandomChildBasedOnWeight>();
    variants->Weights = std::move(weights);
    return variants;
}

// A level of a residential building: a floor with a window group in each of its four slots and a
// balcony group, a stretched wall with tiling, a roof with chimneys, and a shadow.
World::BuildingLevel* Level(SceneObject& building, int index, const std::string& roofName, bool roofBelow) {
    SceneObject* object = Child(building, "Level" + std::to_string(index));
    auto* level = object->AddComponent<World::BuildingLevel>();
    level->Index = index;
    // Only a level that sits on another one gets a cornice. BuildResidential passes index > 0, so
    // the ground level leaves RoofBelow unset and code reading it has to expect that.
    if (roofBelow)
        level->RoofBelow = Ref<SceneObject>(Part(*object, "Cornice", WorldKind::CityRoof, Vector3(22.0f, 0.5f, 22.0f)));
    SceneObject* floor = Child(*object, "Floor");
    for (int slot = 0; slot < 4; ++slot) {
        // Slots are 5 apart and centred on x = 0: slots 0 to 3 land at -7.5, -2.5, 2.5 and 7.5.
        // The z of -11 is half the walls' depth of 22, which puts the windows on one face of the
        // building.
        SceneObject* holder = Child(*floor, "Slot" + std::to_string(slot), Vector3(-7.5f + 5.0f * slot, 0.0f, -11.0f));
        Variants(*holder, "Windows", {"WindowPlain", "WindowShutters", "WindowFlowers"}, {4, 2, 1}, Vector3());
    }
    Variants(*floor, "Balcony", {"NoBalcony", "Balcony"}, {3, 1}, Vector3(0.0f, 0.0f, -11.5f));
    level->Floor = Ref<SceneObject>(floor);
    // Starts empty and is kept apart from Floor, so that the pattern floor and the floors made
    // from it do not mix.
    level->GeneratedFloors = RefOf(Child(*object, "GeneratedFloors"));
    // The walls are one unit high on purpose: stretched vertically by a factor of 9, they are
    // exactly 9 units high. Another height here would throw off every stretched wall.
    SceneObject* walls = Part(*object, "Walls", WorldKind::CityWall, Vector3(22.0f, 1.0f, 22.0f));
    walls->AddComponent<World::InstancedTiling>()->Coefficient = Engine::Vector2(4.0f, 3.0f);
    level->Scalable = RefOf(walls);
    SceneObject* roof = Part(*object, roofName, WorldKind::CityRoof, Vector3(23.0f, 2.0f, 23.0f));
    // The chimneys hang under the roof, so they move and hide along with it. Their x runs -6, 0,
    // 6, and their y of 2 equals the roof's height, which stands them on top of it.
    SceneObject* chimneys = Child(*roof, "Chimneys");
    for (int i = 0; i < 3; ++i)
        Part(*chimneys, "Chimney" + std::to_string(i), WorldKind::CityRoof, Vector3(1.0f, 2.0f, 1.0f),
             Vector3(-6.0f + 6.0f * i, 2.0f, 4.0f));
    // The bounds of 1 and 2 stay below the three chimneys created above, so the roofs can differ
    // from each other. Raise the number of chimneys before raising the upper bound past it.
    chimneys->AddComponent<World::RandomChildren>()->MinMaxCount = {1, 2};
    level->Roof = Ref<SceneObject>(roof);
    level->ShadowCaster = RefOf(Part(*object, "Shadow", WorldKind::Shadow, Vector3(24.0f, 0.0f, 24.0f)));
    return level;
}

// A residential building of two tiles square: levels by index, the floors each receives, a lot of
// trees and benches.
void BuildResidential(SceneObject& root, const std::vector<int>& upgrades, int levels) {
    auto* collider = root.AddComponent<Engine::BoxCollider>();
    collider->SetCenter(Vector3(0.0f, 0.0f, 0.0f));
    collider->SetSize(Vector3(2.0f * CityNodeSize, 1.0f, 2.0f * CityNodeSize));
    // The pivot lies one tile in from the corner on both axes, the middle of a two by two
    // footprint. Levels, lot and street all hang under it, so a turn of this one transform keeps
    // the building on its tiles.
    SceneObject* rotation = Child(root, "Rotation", Vector3(CityNodeSize, 0.0f, CityNodeSize));
    auto* generator = root.AddComponent<World::CityBuildingGenerator2>();
    generator->RotationContainer = RefOf(rotation);
    generator->MainClickCollider = Ref<Engine::BoxCollider>(collider);
    // One entry per floor, each the index of the level that floor belongs to. The tall building's
    // {0, 0, 0, 1, 1, 2} gives three floors to level 0, two to level 1 and one to level 2. Each
    // entry must be smaller than levels, because the loop below creates only the indices 0 to
    // levels - 1.
    generator->Upgrades = upgrades;
    generator->FloorHeight = 3.0f;
    // Flowers on three windows at most; nothing fills a whole column.
    generator->VariantLimit = {-1, -1, 3};
    // This list and VariantLimit run parallel to the window names in Level: plain, shutters,
    // flowers. The third entry is therefore the one for flowers. A window variant added there
    // needs an entry in both lists and a weight.
    generator->VariantFullColumn = {false, false, false};
    // The upper bound follows the upgrade list, so the two cannot drift apart: {0, 0, 1} gives 1
    // to 3 and the tall building's list gives 1 to 6.
    generator->RandomFloors = {1, static_cast<int>(upgrades.size())};
    for (int index = 0; index < levels; ++index) Level(*rotation, index, "Roof", index > 0);
    SceneObject* lot = Child(*rotation, "Lot");
    for (int i = 0; i < 4; ++i)
        Part(*lot, "Tree" + std::to_string(i), WorldKind::Tree, Vector3(2.0f, 5.0f, 2.0f),
             Vector3(-10.0f + 6.5f * i, 0.0f, 11.0f));
    lot->AddComponent<World::RandomChildren>()->MinMaxCount = {1, 3};
    generator->Lot = RefOf(lot);
    generator->Street = RefOf(Child(*rotation, "Street"));
}

// The workshop's tools run while the template is authored; they leave the game's random sequence
// as it was.
template <class F>
void Authored(F&& generate) {
    // The state is taken before the call and put back after it, so any random numbers the
    // generator draws are handed out again to the game. Without this, merely building a template
    // would change every later random result. The callable runs right here, so it may capture
    // local pointers.
    const Engine::Random::State state = Engine::Random::GetState();
    generate();
    Engine::Random::SetState(state);
}

void BuildWallPanel(SceneObject& root, bool window) {
    Part(root, "Panel", WorldKind::CityWall, Vector3(3.0f, 3.0f, 0.2f));
    // The window is 1.5 high in a panel of 3, so raising it by 0.75 leaves 0.75 free both below
    // and above. The shift of -0.1 in z moves it off the panel's middle plane, so that the panel
    // does not swallow it.
    if (window) Part(root, "Window", WorldKind::CityDetail, Vector3(1.5f, 1.5f, 0.1f), Vector3(0.0f, 0.75f, -0.1f));
}

void BuildCityRoad(SceneObject& root) {
    auto* road = root.AddComponent<City::Roads::CityRoadBehaviour>();
    // The loop index serves as the enum value, so CityRoadTypeNames must list its names in the
    // enum's order. Types and Visuals grow together, one entry each per turn, and entry i of one
    // belongs to entry i of the other. A new name in that table gets its look here without further
    // changes.
    for (std::size_t i = 0; i < City::CityRoadTypeNames.size(); ++i) {
        road->Types.push_back(static_cast<City::CityRoadType>(i));
        road->Visuals.emplace_back(Part(root, std::string(City::CityRoadTypeNames[i]), WorldKind::Road,
                                        Vector3(CityNodeSize, 0.1f, CityNodeSize)));
    }
}

void BuildParcel(SceneObject& root) {
    auto* parcel = root.AddComponent<City::Parcels::CityParcelBehaviour>();
    parcel->Default =
        Ref<SceneObject>(Part(root, "Default", WorldKind::Parcel, Vector3(CityNodeSize, 0.1f, CityNodeSize)));
    SceneObject* next = Part(root, "NextToBuy", WorldKind::Highlight, Vector3(CityNodeSize, 0.1f, CityNodeSize));
    // The parcel next to buy takes the tap that offers it (its behaviour, on the root, answers it);
    // the other looks take none, so that the grid's taps reach the tiles.
    auto* collider = next->AddComponent<Engine::BoxCollider>();
    // With its centre at half a tile and its size of a full tile, the collider spans 0 to
    // CityNodeSize in x and z, from the parcel's corner. Vertically it spans 0 to 0.1, the height
    // of the drawn look.
    collider->SetCenter(Vector3(0.5f * CityNodeSize, 0.05f, 0.5f * CityNodeSize));
    collider->SetSize(Vector3(CityNodeSize, 0.1f, CityNodeSize));
    parcel->NextToBuy = Ref<SceneObject>(next);
    parcel->Bought =
        Ref<SceneObject>(Part(root, "Bought", WorldKind::Parcel, Vector3(CityNodeSize, 0.1f, CityNodeSize)));
    parcel->Grid = Ref<SceneObject>(Child(root, "Grid"));
}

// A highlight piece of one kind: four borders and a fill.
void BuildHighlightPiece(SceneObject& root, City::Highlight::CityHighlightType type) {
    // The five parts are separate objects with a reference each, so the component can address a
    // single border without touching the others. The fill is 0.05 high against 0.1 for the
    // borders, which keeps its top below theirs where they overlap.
    auto* tile = root.AddComponent<City::Highlight::CityHighlightBehaviourTile>();
    tile->Type = type;
    tile->BorderLeft = Ref<SceneObject>(Part(root, "Left", WorldKind::Highlight, Vector3(0.2f, 0.1f, CityNodeSize)));
    tile->BorderRight = Ref<SceneObject>(Part(root, "Right", WorldKind::Highlight, Vector3(0.2f, 0.1f, CityNodeSize)));
    tile->BorderTop = Ref<SceneObject>(Part(root, "Top", WorldKind::Highlight, Vector3(CityNodeSize, 0.1f, 0.2f)));
    tile->BorderBottom =
        Ref<SceneObject>(Part(root, "Bottom", WorldKind::Highlight, Vector3(CityNodeSize, 0.1f, 0.2f)));
    tile->Fill = Ref<SceneObject>(Part(root, "Fill", WorldKind::Highlight, Vector3(CityNodeSize, 0.05f, CityNodeSize)));
}

struct HighlightPiece {
    const char* Key;
    City::Highlight::CityHighlightType Type;
};
// The order is part of the contract: SetCityAssets picks these rows by position, 0 to 5. Swapping
// the first two would show the valid look on an invalid place, with no compile error. Append new
// rows at the end and add their slot there.
constexpr HighlightPiece HighlightPieces[] = {
    {"Assets/Prefabs/City/Highlights/BuildingValid", City::Highlight::CityHighlightType::BuildingPlaceValid},
    {"Assets/Prefabs/City/Highlights/BuildingInvalid", City::Highlight::CityHighlightType::BuildingPlaceInvalid},
    {"Assets/Prefabs/City/Highlights/RoadAdd", City::Highlight::CityHighlightType::RoadAdded},
    {"Assets/Prefabs/City/Highlights/RoadRemove", City::Highlight::CityHighlightType::RoadRemoved},
    {"Assets/Prefabs/City/Highlights/Aura", City::Highlight::CityHighlightType::Aura},
    {"Assets/Prefabs/City/Highlights/AuraInactive", City::Highlight::CityHighlightType::AuraInactive},
};

Ref<SceneObject> TemplateOf(const char* key) { return Ref<SceneObject>(Engine::Templates::Get(key)); }

// The tint of a tile by its total aura: one material per strength from 1, the last for anything
// stronger. Assets of the city, alive as long as the program.
constexpr int AuraTintLevels = 6;

// The list is made on the first call and the same one is returned from then on. It owns the
// materials; BuildCityRoot hands out plain pointers to them, which stay valid because this static
// is never emptied or rebuilt.
const std::vector<std::shared_ptr<Engine::Material>>& AuraTintMaterials() {
    static const std::vector<std::shared_ptr<Engine::Material>> materials = [] {
        std::vector<std::shared_ptr<Engine::Material>> made;
        // Levels count from 1 but the list from 0, so strength n sits at index n - 1: strength 3
        // is "AuraTint3" at index 2. Strength 9 is past the end and belongs to index 5, the last
        // entry.
        for (int level = 1; level <= AuraTintLevels; ++level) {
            auto material = std::make_shared<Engine::Material>(Engine::Shader("City/AuraTint", {}));
            material->SetName("AuraTint" + std::to_string(level));
            made.push_back(std::move(material));
        }
        return made;
    }();
    return materials;
}

// A flat quad over one tile, from its corner: the per-tile tint scales it by the node size.
std::shared_ptr<Engine::Mesh> AuraTileMesh() {
    auto mesh = std::make_shared<Engine::Mesh>("AuraTile");
    mesh->SetVertices({Vector3(0.0f, 0.0f, 0.0f), Vector3(0.0f, 0.0f, 1.0f), Vector3(1.0f, 0.0f, 1.0f),
                       Vector3(1.0f, 0.0f, 0.0f)});
    // Both triangles share the diagonal from corner 0 to corner 2 and run in the same direction,
    // so their normals point up the y axis. Reversing one of them would turn that half of the tile
    // to face the ground.
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    return mesh;
}

} // namespace

void BuildCityRoot(SceneObject& root) {
    root.SetName("City");
    auto* grid = root.AddComponent<Grid::GridManager>();
    auto* extensions = root.AddComponent<Grid::GridExtensionsManager>();
    // Culls node by node against the main camera's ground footprint: the per-tile aura is drawn for
    // the tiles in view.
    auto* visualizers = root.AddComponent<Grid::GridNodeVisualizersManager>();
    visualizers->SetNodeSize(CityNodeSize);
    // The grid manager is told of its two partners by reference, while the extensions and
    // visualizers below are just added to this same root. The node visualizer manager is passed as
    // the more general GridVisualizersManager that the grid expects.
    grid->GridExtensionsManager = Ref<Grid::GridExtensionsManager>(extensions);
    grid->GridVisualizersManager = Ref<Grid::GridVisualizersManager>(visualizers);
    grid->gridWidth = CityGridSize;
    grid->gridHeight = CityGridSize;
    // Tile positions count from this offset in steps of CityNodeSize. The city focus point below
    // uses the same offset with 2.5 and 6.5 steps, the middle of tile 2 by 6, so it follows if the
    // grid is moved.
    grid->GridOffset = Vector3(CityGridOffsetX, 0.0f, CityGridOffsetZ);
    root.AddComponent<Game::Model::City::Grid::GridInitializedExtension>();
    root.AddComponent<Game::Model::City::Grid::CityBuildingExtension>();
    root.AddComponent<City::Parcels::CityParcelExtension>();
    auto* roads = root.AddComponent<City::Roads::CityRoadsExtension>();
    roads->MarkerTransform = RefOf(Child(root, "RoadMarkerTarget"));
    root.AddComponent<Game::Model::City::Grid::BuildingRoadConnectionExtension>();
    root.AddComponent<City::Highlight::CityPerTileAuraExtension>();
    root.AddComponent<City::Highlight::CityHighlightExtension>();
    root.AddComponent<City::Blocker::BlockerExtension>();
    root.AddComponent<City::GridInput::GridInputExtension>();
    root.AddComponent<City::MoveBuilding::GridMoveBuildingExtension>();
    // The city begins north of the trainyard: x below 130, z beyond 80 and one tile of band.
    auto* city = root.AddComponent<City::CityBehaviour>();
    city->CityStartOffsetX = 130.0f;
    city->CityStartOffsetZ = 80.0f;
    city->CityStartBufferWidth = CityNodeSize;
    // The city button looks at the base parcel, on the tile at which a building bought there
    // starts, with its whole footprint on the parcel (tiles 2..3 x 6..7), and the next parcel in view.
    city->CityFocusPoint = RefOf(Child(root, "CityFocusPoint",
                                       Vector3(CityGridOffsetX + 2.5f * CityNodeSize, 0.0f, CityGridOffsetZ + 6.5f * CityNodeSize)));
    city->TrainyardFocusPoint = RefOf(Child(root, "TrainyardFocusPoint"));
    root.AddComponent<City::CityGlobalBakingVisualizer>();
    root.AddComponent<City::Buildings::CityBuildingVisualizer>();
    root.AddComponent<City::Roads::CityRoadsVisualizer>();
    root.AddComponent<City::Parcels::CityParcelVisualizer>();
    root.AddComponent<City::Highlight::CityHighlightVisualizer>();
    root.AddComponent<City::Highlight::CityAuraHighlightVisualizer>();
    auto* tint = root.AddComponent<City::Highlight::CityPerTileAuraVisualizer>();
    // Copied in list order, so a material's index here still stands for its strength less one.
    for (const auto& material : AuraTintMaterials()) tint->Materials.emplace_back(material.get());
    tint->Mesh = AuraTileMesh();
    tint->AuraOffsetY = 0.05f;
}

// Three floors: two on the ground level, the third on the top level.
void BuildResidentialSmall(SceneObject& root) { BuildResidential(root, {0, 0, 1}, 2); }

// Six floors over three levels.
void BuildResidentialTall(SceneObject& root) { BuildResidential(root, {0, 0, 0, 1, 1, 2}, 3); }

// A pavilion of two stories with a detailed and a plain look.
void BuildServicePark(SceneObject& root) {
    auto* collider = root.AddComponent<Engine::BoxCollider>();
    // The box covers 0 to two tiles in x and z. Its height of 6 is two stories of 3, the same as
    // the plain look's, so change it together with Stories or OneStoryHeight.
    collider->SetCenter(Vector3(CityNodeSize, 3.0f, CityNodeSize));
    collider->SetSize(Vector3(2.0f * CityNodeSize, 6.0f, 2.0f * CityNodeSize));
    SceneObject* detailed = Child(root, "Lod0", Vector3(CityNodeSize, 0.0f, CityNodeSize));
    auto* stacker = detailed->AddComponent<SimpleBuildingGenerator>();
    stacker->Scalable = RefOf(Part(*detailed, "Core", WorldKind::CityWall, Vector3(8.0f, 1.0f, 8.0f)));
    stacker->Repeatable = RefOf(Part(*detailed, "Story", WorldKind::CityWall, Vector3(10.0f, 0.3f, 10.0f)));
    // The story is only the pattern for repetition. Switched off, it does not draw as an extra
    // slab at the foot of the building.
    stacker->Repeatable->SceneObject()->SetActive(false);
    stacker->RepeatableContainer = RefOf(Child(*detailed, "Stories"));
    stacker->Roof = RefOf(Part(*detailed, "Roof", WorldKind::CityRoof, Vector3(11.0f, 1.5f, 11.0f)));
    stacker->OneStoryHeight = 3;
    stacker->Stories = 2;
    // Generate comes after all of the stacker's fields are set, since it works from them.
    Authored([stacker] { stacker->Generate(); });
    SceneObject* plain =
        Part(root, "Lod1", WorldKind::CityWall, Vector3(10.0f, 6.0f, 10.0f), Vector3(CityNodeSize, 0.0f, CityNodeSize));
    auto* lod = root.AddComponent<World::BuildingLod>();
    // The position in the list is the level of detail: 0 is the detailed look, 1 the plain one.
    // The list must be filled before SetLod0 selects from it.
    lod->Lods = {Ref<SceneObject>(detailed), Ref<SceneObject>(plain)};
    lod->SetLod0();
}

// A school of two by three tiles and two stories of wall panels.
void BuildServiceSchool(SceneObject& root) {
    auto* collider = root.AddComponent<Engine::BoxCollider>();
    collider->SetCenter(Vector3(CityNodeSize, 3.0f, 1.5f * CityNodeSize));
    collider->SetSize(Vector3(2.0f * CityNodeSize, 6.0f, 3.0f * CityNodeSize));
    SceneObject* body = Child(root, "Body");
    auto* builder = body->AddComponent<World::CityBuildingBuilder>();
    builder->Container = RefOf(Child(*body, "Container"));
    builder->Roof = RefOf(Part(*body, "Roof", WorldKind::CityRoof, Vector3(6.0f, 1.0f, 6.0f)));
    // Fetched by key at the time the school is built, so both panel keys have to be registered by
    // then. The panel with a window comes first in the list.
    builder->WallTemplate = {Ref<SceneObject>(Engine::Templates::Get(WallPanelWindowKey)),
                             Ref<SceneObject>(Engine::Templates::Get(WallPanelPlainKey))};
    builder->NodeSize = CityNodeSize;
    // Counted in tiles, x and z giving the two by three footprint that the collider also covers.
    // The collider's height of 6 equals two rows of panels 3.0 high.
    builder->Size = Engine::Vector3Int(2, 1, 3);
    builder->WallSize = Engine::Vector2(3.0f, 3.0f);
    builder->RoofSize = Engine::Vector2(6.0f, 6.0f);
    builder->BoosterFloorCount = 1;
    builder->CurrentBoosterPower = 1;
    Authored([builder] { builder->Generate(); });
}

// Four building templates fill six slots: the 2x3 and 3x2 slots of a kind share one. The highlight
// slots take their keys from HighlightPieces by row number, so the assignments must match that
// table's order.
void SetCityAssets(Game::Presentation::AssetManagerBehaviour& assets) {
    assets._residentialBuilding2x2FallbackTemplate = TemplateOf(ResidentialSmallKey);
    assets._residentialBuilding2x3FallbackTemplate = TemplateOf(ResidentialTallKey);
    assets._residentialBuilding3x2FallbackTemplate = TemplateOf(ResidentialTallKey);
    assets._serviceBuilding2x2FallbackTemplate = TemplateOf(ServiceParkKey);
    assets._serviceBuilding2x3FallbackTemplate = TemplateOf(ServiceSchoolKey);
    assets._serviceBuilding3x2FallbackTemplate = TemplateOf(ServiceSchoolKey);
    assets.CityHighlightBuildingValid = TemplateOf(HighlightPieces[0].Key);
    assets.CityHighlightBuildingInvalid = TemplateOf(HighlightPieces[1].Key);
    assets.CityHighlightRoadAdd = TemplateOf(HighlightPieces[2].Key);
    assets.CityHighlightRoadRemove = TemplateOf(HighlightPieces[3].Key);
    assets.CityHighlightAura = TemplateOf(HighlightPieces[4].Key);
    assets.CityHighlightAuraInactive = TemplateOf(HighlightPieces[5].Key);
}

void RegisterCityTemplates() {
    for (const HighlightPiece& piece : HighlightPieces) {
        // The type is copied and captured by value, because the registered builder is kept after
        // this loop has ended.
        const City::Highlight::CityHighlightType type = piece.Type;
        Engine::Templates::Register(piece.Key, [type](SceneObject& root) { BuildHighlightPiece(root, type); });
    }
    Engine::Templates::Register("CityHighlight",
                                [](SceneObject& root) { root.AddComponent<City::Highlight::CityHighlightBehaviour>(); });
    Engine::Templates::Register(CityRootKey, &BuildCityRoot);
    Engine::Templates::Register(ResidentialSmallKey, &BuildResidentialSmall);
    Engine::Templates::Register(ResidentialTallKey, &BuildResidentialTall);
    Engine::Templates::Register(ServiceParkKey, &BuildServicePark);
    Engine::Templates::Register(ServiceSchoolKey, &BuildServiceSchool);
    Engine::Templates::Register(WallPanelWindowKey, [](SceneObject& root) { BuildWallPanel(root, true); });
    Engine::Templates::Register(WallPanelPlainKey, [](SceneObject& root) { BuildWallPanel(root, false); });
    // The key comes from the constant in CityRoadVisualData rather than a second literal, so
    // renaming it there keeps both sides in step.
    Engine::Templates::Register(std::string(City::Roads::CityRoadVisualData::RoadTemplateName), &BuildCityRoad);
    // All four parcel keys share one builder, so their objects start out identical. A new parcel
    // asset needs its key in this list.
    for (const char* parcel : {"parcel_base_asset", "parcel_a_asset", "parcel_b_asset", "parcel_orphan_asset"})
        Engine::Templates::Register(parcel, &BuildParcel);
}

} // namespace Content::Templates
