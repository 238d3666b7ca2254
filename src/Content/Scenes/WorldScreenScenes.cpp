#include "Content/Scenes/WorldScreenScenes.h"

#include "Content/Scenes/SceneAtmosphere.h"
#include "Content/Templates/WorldShapes.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Material.h"
#include "Engine/RendererKinds.h"
#include "Engine/SceneManager.h"
#include "Engine/SceneObject.h"
#include "Engine/Transform.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/LocationDefinition.h"
#include "Scripts/Definitions/RegionDefinition.h"
#include "Scripts/Definitions/UnlockableContentDefinitions.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/Region/Event03ShipBehaviour.h"
#include "Scripts/Game/Presentation/Region/RegionLocationBehaviour.h"
#include "Scripts/Game/Presentation/Region/RegionLocationsManager.h"
#include "Scripts/Game/Presentation/Region/RegionPathfindingManager.h"
#include "Scripts/Game/Presentation/ClosedCircuit/TrainClosedCircuitManager.h"
#include "Scripts/Game/Presentation/Region/RegionRailsManager.h"
#include "Scripts/Game/Presentation/Region/MapRegionBehaviour.h"
#include "Scripts/Game/Presentation/Trainyard/Depot/DepotTrainSpawner.h"
#include "Scripts/Game/Presentation/Utils/ShadowQualityBasedOnDistance.h"
#include "Scripts/Game/Presentation/World/Headquarters/HeadquartersScreen3DBehaviour.h"
#include "Scripts/Game/Presentation/World/MeshSwitchers/MeshSwitcherBehaviour.h"

namespace Content::Scenes {

namespace {

// The headquarters building with its 3D screen: a camera pivot in front of the building for each
// view, and the marker pivots on its facade (the main view's along the lower floor, the company
// view's along the upper one).
void BuildHeadquartersScene(Engine::Scene) {
    using Game::Presentation::World::HeadquartersScreen3DBehaviour;
    Engine::SceneObject* root = Engine::SceneObject::Create("Headquarters");
    // Inactive while it is set up, so that the screen wakes with its fields set.
    root->SetActive(false);
    const auto pivot = [root](const char* name, const Engine::Vector3& position) {
        Engine::SceneObject* object = Engine::SceneObject::Create(name, Engine::Ref<Engine::Transform>(root->Transform()));
        object->Transform()->SetPosition(position);
        return Engine::Ref<Engine::Transform>(object->Transform());
    };
    auto* screen = root->AddComponent<HeadquartersScreen3DBehaviour>();
    screen->_cameraPivotMain = pivot("CameraPivotMain", {0.0F, 10.0F, 0.0F});
    screen->_cameraPivotCompany = pivot("CameraPivotCompany", {0.0F, 30.0F, 0.0F});
    // A marker is its icon and its label side by side, about 20 units wide as the view cameras see
    // the facade: 24 apart, each stands clear of its neighbours and a finger reaches every one.
    screen->MarkerPivotCampaign = pivot("MarkerPivotCampaign", {-48.0F, 8.0F, 0.0F});
    screen->MarkerPivotCity = pivot("MarkerPivotCity", {-24.0F, 8.0F, 0.0F});
    screen->MarkerPivotHome = pivot("MarkerPivotHome", {0.0F, 8.0F, 0.0F});
    screen->MarkerPivotFleet = pivot("MarkerPivotFleet", {24.0F, 8.0F, 0.0F});
    screen->MarkerPivotNews = pivot("MarkerPivotNews", {48.0F, 8.0F, 0.0F});
    screen->MarkerPivotVIP = pivot("MarkerPivotVIP", {-36.0F, 28.0F, 0.0F});
    screen->MarkerPivotCompanyValue = pivot("MarkerPivotCompanyValue", {-12.0F, 28.0F, 0.0F});
    screen->MarkerPivotChallanges = pivot("MarkerPivotChallanges", {12.0F, 28.0F, 0.0F});
    screen->MarkerPivotEditProfile = pivot("MarkerPivotEditProfile", {36.0F, 28.0F, 0.0F});
    screen->MarkerPivotCompetitions = pivot("MarkerPivotCompetitions", {60.0F, 28.0F, 0.0F});
    // The building stands behind its facade, the markers' plane, spanning both floors of them, on
    // its own grounds.
    Templates::WorldBoxChild(*root, "Building", Templates::WorldKind::Headquarters, {132.0F, 38.0F, 16.0F},
                             {6.0F, 0.0F, 8.0F});
    Templates::WorldBoxChild(*root, "Grounds", Templates::WorldKind::Ground, {600.0F, 1.0F, 400.0F},
                             {0.0F, -1.0F, -100.0F});
    root->SetActive(true);
}
void BuildDepotScene(Engine::Scene) { AddDepotShowRoom(); }
// An era's map lays out one region object for each region of the eras whose map it is, side by
// side in the definitions' order (each map region registers with the map manager by its id). The
// map is a board of sea reaching past every view the world camera takes, each region's land lying
// on it.
constexpr float MapBoardHeight = 14.0F;
constexpr Engine::Vector3 MapBoardSize{1600.0F, 1.0F, 1400.0F};

void BuildEraMapScene(Engine::Scene scene) {
    Engine::SceneObject* map = Engine::SceneObject::Create("EraMap");
    Templates::WorldBoxChild(*map, "Sea", Templates::WorldKind::MapSea, MapBoardSize,
                             {50.0F, MapBoardHeight - 1.0F, 100.0F});
    auto* context = Quarrowe::Common::NuvoEngineBehavior<Game::Presentation::PresentationContext>::Context();
    auto* definitions = context != nullptr ? context->Services().Definitions : nullptr;
    if (definitions == nullptr) return;
    std::vector<Game::Model::Identifiers::EraId> eras;
    for (const auto& era : *definitions->Get<::Definitions::EraDefinition>()) {
        if (era->MapAsset == scene.Name()) eras.push_back(era->Id());
    }
    float x = 0.0F;
    for (const auto& region : *definitions->Get<::Definitions::RegionDefinition>()) {
        if (std::find(eras.begin(), eras.end(), region->EraId()) == eras.end()) continue;
        Engine::SceneObject* object = Engine::SceneObject::Create(region->Id().Id(), Engine::Ref<Engine::Transform>(map->Transform()));
        object->SetActive(false);
        object->Transform()->SetPosition({x, 0.0F, 40.0F});
        object->AddComponent<Game::Presentation::Region::MapRegionBehaviour>()->RegionId = region->Id();
        Templates::WorldBoxChild(*object, "Land", Templates::WorldKind::MapRegion, {16.0F, 1.0F, 16.0F},
                                 {0.0F, MapBoardHeight, 0.0F});
        object->SetActive(true);
        x += 20.0F;
    }
}

// A location's stages: one mesh variant per visual index under a "Stages" object, of which the
// switcher shows the location's stage; it stands beside the location's stop, each stage taller.
Engine::Ref<Game::Presentation::World::MeshSwitcherBehaviour> AddLocationStages(Engine::SceneObject* location,
                                                                                int stages, const Engine::Vector3& at) {
    Engine::SceneObject* root = Engine::SceneObject::Create("Stages", Engine::Ref<Engine::Transform>(location->Transform()));
    root->Transform()->SetPosition(at);
    auto* switcher = root->AddComponent<Game::Presentation::World::MeshSwitcherBehaviour>();
    for (int stage = 0; stage < stages; ++stage) {
        Engine::SceneObject* mesh =
            Engine::SceneObject::Create("Stage" + std::to_string(stage), Engine::Ref<Engine::Transform>(root->Transform()));
        const float height = 4.0F + 4.0F * static_cast<float>(stage);
        Templates::AddWorldBox(*mesh, Templates::WorldKind::RegionLocation, {14.0F, height, 10.0F},
                               {0.0F, height * 0.5F, 0.0F});
        mesh->SetActive(false);
        switcher->Meshes.emplace_back(mesh);
    }
    return Engine::Ref<Game::Presentation::World::MeshSwitcherBehaviour>(switcher);
}

using Game::Model::Trainyard::RailPoint;
using Game::Model::Trainyard::RailPointTypeEnum;
using Game::Model::Trainyard::RailroadScenePath;
namespace Region = Game::Presentation::Region;

// A rail point of a region's rails: its own object under root, at position.
Engine::Ref<RailPoint> AddRailPoint(const Engine::Ref<Engine::Transform>& root, const std::string& name,
                                    RailPointTypeEnum type, const Engine::Vector3& position) {
    auto* object = Engine::SceneObject::Create(name, root);
    object->Transform()->SetPosition(position);
    auto* railPoint = object->AddComponent<RailPoint>();
    railPoint->RailPointType = type;
    railPoint->Position = position;
    return Engine::Ref<RailPoint>(railPoint);
}

// Where a location of a region stands on its rails: its stop at each stage (the first at the
// start) and the rail points of its own track, which open once its rails are built.
struct LocationPlace {
    std::string id;
    std::vector<Engine::Vector3> stops;
    std::vector<Engine::Vector3> track;
};

// A region's rails: its paths (the main line first, starting at its near end), its locations along
// them and the far ends trains leave by. The region's trains unload at the stops of the location
// `unloadAt` names, at every location's stops when it names none.
struct RegionLayout {
    std::vector<RailroadScenePath> paths;
    std::vector<LocationPlace> locations;
    std::vector<std::pair<std::string, Engine::Vector3>> ends;
    std::string unloadAt;
};

// A straight stretch of rail from `from` to `to` in that many equal segments.
RailroadScenePath RailStretch(const Engine::Vector3& from, const Engine::Vector3& to, int segments) {
    RailroadScenePath path;
    // Multiplied before divided, so that points on whole coordinates stay whole and a junction is
    // the very point of both paths.
    for (int i = 0; i <= segments; ++i)
        path.RailroadPath.push_back(from + (to - from) * static_cast<float>(i) / static_cast<float>(segments));
    return path;
}

// What a region's rails give the parts laid beside them before they wake.
struct RegionRailParts {
    Engine::Ref<Engine::Transform> root;
    Region::RegionPathfindingManager* pathfinder = nullptr;
    Region::RegionRailsManager* rails = nullptr;
};

// The region's rails with their models, its locations, each a view with three stages beside its
// first stop, a marker origin 30 units above each stop and the camera's view of its finished stage,
// and the region trains' two start points at the main line's near end.
void AddRegionRails(Engine::SceneObject* region, const RegionLayout& layout,
                    const std::function<void(const RegionRailParts&)>& alongside = {}) {
    Engine::SceneObject* railsObject =
        Engine::SceneObject::Create("RegionRailManager", Engine::Ref<Engine::Transform>(region->Transform()));
    // Inactive while it is set up, so that its parts wake with their fields set.
    railsObject->SetActive(false);
    const Engine::Ref<Engine::Transform> railsRoot(railsObject->Transform());
    auto* pathfinder = railsObject->AddComponent<Region::RegionPathfindingManager>();
    Engine::SceneObject* railBoxes = Engine::SceneObject::Create("RailModels", railsRoot);
    for (const auto& path : layout.paths) Templates::AddRailBoxes(*railBoxes, path.RailroadPath);
    pathfinder->SetupPoints(layout.paths);
    pathfinder->RefreshPathfinding();
    auto* locationsObject = Engine::SceneObject::Create("Locations", railsRoot);
    auto* locations = locationsObject->AddComponent<Region::RegionLocationsManager>();
    std::vector<Engine::Ref<RailPoint>> unloadPoints;
    for (const LocationPlace& place : layout.locations) {
        const std::string& id = place.id;
        auto* object = Engine::SceneObject::Create(id, Engine::Ref<Engine::Transform>(locationsObject->Transform()));
        auto* location = object->AddComponent<Region::RegionLocationBehaviour>();
        location->SetLocationId(Game::Model::Identifiers::LocationId(id));
        location->_meshSwitchers = {AddLocationStages(object, 3, place.stops.front() + Engine::Vector3(0.0F, 0.0F, 12.0F))};
        for (std::size_t i = 0; i < place.stops.size(); ++i) {
            location->LocationRailpoints.push_back(AddRailPoint(
                railsRoot, id + "_stop" + (i == 0 ? "" : "_" + std::to_string(i + 1)), RailPointTypeEnum::Unload, place.stops[i]));
            auto* origin = Engine::SceneObject::Create("MarkerOrigin", Engine::Ref<Engine::Transform>(object->Transform()));
            origin->Transform()->SetPosition(place.stops[i] + Engine::Vector3(0.0F, 30.0F, 0.0F));
            location->MarkerOrigins.emplace_back(origin->Transform());
        }
        location->LocationRailpoint = location->LocationRailpoints.front();
        location->_markerOrigin = location->MarkerOrigins.front();
        for (std::size_t i = 0; i < place.track.size(); ++i)
            location->BuildRailpoints.push_back(
                AddRailPoint(railsRoot, id + "_track_" + std::to_string(i + 1), RailPointTypeEnum::RunThrough, place.track[i]));
        // The camera looks at the finished stage from above its last stop.
        auto* target = Engine::SceneObject::Create("ViewTarget", Engine::Ref<Engine::Transform>(object->Transform()));
        target->Transform()->SetPosition(place.stops.back() + Engine::Vector3(0.0F, 10.0F, -20.0F));
        location->_visualUpgradeData = {{}, {}, {Engine::Ref<Engine::Transform>(target->Transform())}};
        if (layout.unloadAt.empty() || layout.unloadAt == id)
            unloadPoints.insert(unloadPoints.end(), location->LocationRailpoints.begin(), location->LocationRailpoints.end());
    }
    auto* rails = railsObject->AddComponent<Region::RegionRailsManager>();
    rails->TrainsHolder = Engine::Ref<Engine::SceneObject>(Engine::SceneObject::Create("Trains", railsRoot));
    rails->PathfindingManager = Engine::Ref<Region::RegionPathfindingManager>(pathfinder);
    rails->LocationsManager = Engine::Ref<Region::RegionLocationsManager>(locations);
    const Engine::Vector3 nearEnd = layout.paths.front().RailroadPath.front();
    rails->StartPoints = {AddRailPoint(railsRoot, "start", RailPointTypeEnum::Start, nearEnd),
                          AddRailPoint(railsRoot, "start_2", RailPointTypeEnum::Start, nearEnd + Engine::Vector3(2.0F, 0.0F, 0.0F))};
    rails->UnloadPoints = unloadPoints;
    for (const auto& [name, position] : layout.ends) rails->EndPoints.push_back(AddRailPoint(railsRoot, name, RailPointTypeEnum::End, position));
    if (alongside) alongside({railsRoot, pathfinder, rails});
    railsObject->SetActive(true);
}

constexpr Engine::Vector3 RegionLandSize{600.0F, 1.0F, 200.0F};
constexpr Engine::Vector3 RegionSeaSize{600.0F, 1.0F, 200.0F};

// The region's land along its rails, its top at height 0; its ambience; shadows that reach
// further the higher the region's camera flies.
void AddRegionGrounds(Engine::SceneObject* region, const Engine::Vector3& landSize, const Engine::Vector3& landCentre) {
    Engine::Ref<Engine::Transform> root(region->Transform());
    Templates::WorldBoxChild(*region, "Land", Templates::WorldKind::Ground, landSize, landCentre);
    AddRegionAmbience(region->Transform());
    auto* shadows = Engine::SceneObject::Create("ShadowQuality", root)->AddComponent<Game::Presentation::ShadowQualityBasedOnDistance>();
    shadows->CloseToTerrain.Distance = 300.0F;
    shadows->FarFromTerrain.Distance = 1500.0F;
}

// A region of its own: its locations in the definitions' order along a main line across the
// view, their stops RegionLocationSpacing apart about the view's middle, each on a siding of its
// own that leaves the main line onwards and runs alongside it RegionSidingOffset off, up to
// RegionSidingReach beyond its junction: its track the siding's lead, its stop at the siding's end.
// The region's trains unload at any of them and leave by the main line's far end. The main line
// reaches at least RegionLineReach either side and has a point every 2 units on odd coordinates,
// the junctions among them: no rail point lies at the origin, which the rails read as no point.
constexpr float RegionLocationSpacing = 80.0F;
constexpr float RegionLineOverhang = 80.0F;
constexpr float RegionLineReach = 150.0F;
constexpr float RegionSidingOffset = 12.0F;
constexpr float RegionSidingReach = 60.0F;

RegionLayout LayoutAlongTheMainLine(const std::vector<std::string>& locationIds) {
    RegionLayout layout;
    const float span = RegionLocationSpacing * static_cast<float>(std::max<std::size_t>(locationIds.size(), 1) - 1);
    // The junctions, so that the stops stand about x = 5.
    const float first = 5.0F - RegionSidingReach - span / 2.0F;
    const float last = first + span;
    // Further by whole steps of the line, so that its points keep to the junctions' coordinates.
    const auto beyond = [](float reach) { return 2.0F * std::ceil(std::max(0.0F, reach) / 2.0F); };
    const Engine::Vector3 nearEnd(first - RegionLineOverhang - beyond(-RegionLineReach - (first - RegionLineOverhang)), 0.0F, 0.0F);
    const Engine::Vector3 farEnd(last + RegionLineOverhang + beyond(RegionLineReach - (last + RegionLineOverhang)), 0.0F, 0.0F);
    layout.paths.push_back(RailStretch(nearEnd, farEnd, static_cast<int>(std::lround((farEnd.x - nearEnd.x) / 2.0F))));
    for (std::size_t i = 0; i < locationIds.size(); ++i) {
        // The siding leaves the line onwards at a slant a train takes (it turns by less than 25
        // degrees at a point), runs alongside it and ends at the location's stop.
        const float x = first + RegionLocationSpacing * static_cast<float>(i);
        const Engine::Vector3 junction(x, 0.0F, 0.0F);
        const Engine::Vector3 lead(RegionSidingReach / 3.0F, 0.0F, RegionSidingOffset / 2.0F);
        const Engine::Vector3 alongside(RegionSidingReach / 3.0F, 0.0F, 0.0F);
        RailroadScenePath siding = RailStretch(junction, junction + lead * 2.0F, 2);
        const Engine::Vector3 stop = siding.RailroadPath.back() + alongside;
        siding.RailroadPath.push_back(stop);
        layout.paths.push_back(std::move(siding));
        layout.locations.push_back({locationIds[i], {stop}, {junction + lead, junction + lead * 2.0F}});
    }
    layout.ends = {{"end_main", farEnd}};
    return layout;
}

void BuildRegionScene(Engine::Scene scene) {
    Engine::SceneObject* region = Engine::SceneObject::Create("Region");
    auto* context = Quarrowe::Common::NuvoEngineBehavior<Game::Presentation::PresentationContext>::Context();
    auto* definitions = context != nullptr ? context->Services().Definitions : nullptr;
    std::vector<std::string> locationIds;
    if (definitions != nullptr) {
        for (const auto& location : ::Definitions::LocationDefinitionExtension::GetLocationDefinitionsByRegion(
                 *definitions, Game::Model::Identifiers::RegionId(scene.Name())))
            locationIds.push_back(location->Id().Id());
    }
    const RegionLayout layout = LayoutAlongTheMainLine(locationIds);
    const float length = layout.ends.front().second.x - layout.paths.front().RailroadPath.front().x;
    // Its land reaches from before the view to the horizon beyond the rails.
    AddRegionGrounds(region, {std::max(RegionLandSize.x, length + 300.0F), RegionLandSize.y, 3.0F * RegionLandSize.z},
                     {5.0F, -1.0F, 140.0F});
    AddRegionRails(region, layout);
}

// The event region: a main line from x = 2 to 300 with a branch from x = 200 to (300, 0, 10) and
// two sidings, to (60, 0, -30) and to (120, 0, -20); an end point at each far end. The harbour
// location stops at 150 (160 from its second stage on) and its own track is the siding at 120;
// the depot location at the siding at 60 has its stop at the siding's end and its track before
// it. The region's trains unload at the harbour.
RegionLayout EventRegionLayout() {
    RegionLayout layout;
    RailroadScenePath main;
    for (int x = 2; x <= 300; x += 2) main.RailroadPath.emplace_back(static_cast<float>(x), 0.0F, 0.0F);
    RailroadScenePath branch;
    for (int i = 0; i <= 10; ++i) branch.RailroadPath.emplace_back(200.0F + 10.0F * static_cast<float>(i), 0.0F, static_cast<float>(i));
    layout.paths = {main, branch, RailStretch({60.0F, 0.0F, 0.0F}, {60.0F, 0.0F, -30.0F}, 3),
                    RailStretch({120.0F, 0.0F, 0.0F}, {120.0F, 0.0F, -20.0F}, 2)};
    layout.locations = {{EventShipLocation, {{150.0F, 0.0F, 0.0F}, {160.0F, 0.0F, 0.0F}}, {{120.0F, 0.0F, -10.0F}, {120.0F, 0.0F, -20.0F}}},
                        {RegionDepotLocation, {{60.0F, 0.0F, -30.0F}}, {{60.0F, 0.0F, -10.0F}, {60.0F, 0.0F, -20.0F}}}};
    layout.ends = {{"end_main", {300.0F, 0.0F, 0.0F}}, {"end_branch", {300.0F, 0.0F, 10.0F}}};
    layout.unloadAt = EventShipLocation;
    return layout;
}

// The event region with its harbour: the ship lies at the harbour location, its hull and sail
// beside it until it leaves; the hull turns wrecked when the ship sinks. Its sea lies beyond the
// harbour, where the ship and the boats lie.
void BuildEventRegionScene(Engine::Scene) {
    Engine::SceneObject* region = Engine::SceneObject::Create("EventRegion");
    Engine::Ref<Engine::Transform> root(region->Transform());
    AddRegionGrounds(region, RegionLandSize, {150.0F, -1.0F, -60.0F});
    Templates::WorldBoxChild(*region, "Sea", Templates::WorldKind::MapSea, RegionSeaSize, {150.0F, -1.0F, 140.0F});
    Engine::SceneObject* shipObject = Engine::SceneObject::Create("Ship", root);
    shipObject->Transform()->SetPosition({100.0F, 0.0F, 50.0F});
    Engine::SceneObject* origin = Engine::SceneObject::Create("MarkerOrigin", Engine::Ref<Engine::Transform>(shipObject->Transform()));
    origin->Transform()->SetLocalPosition({0.0F, 30.0F, 0.0F});
    auto* ship = shipObject->AddComponent<Game::Presentation::Region::Event03ShipBehaviour>();
    ship->LocationId = std::string(EventShipLocation);
    ship->MarkerOrigin = Engine::Ref<Engine::Transform>(origin->Transform());
    const struct {
        const char* name;
        Templates::WorldKind kind;
        Engine::Vector3 size;
        Engine::Vector3 centre;
    } parts[] = {{"Hull", Templates::WorldKind::Ship, {30.0F, 4.0F, 10.0F}, {0.0F, 2.0F, 0.0F}},
                 {"Sail", Templates::WorldKind::Sail, {2.0F, 14.0F, 8.0F}, {0.0F, 11.0F, 0.0F}}};
    for (const auto& look : parts) {
        Engine::SceneObject* part = Engine::SceneObject::Create(look.name, root);
        part->Transform()->SetPosition({100.0F, 0.0F, 50.0F});
        Templates::AddWorldBox(*part, look.kind, look.size, look.centre);
        ship->ShipParts.emplace_back(part->Transform());
    }
    ship->PartMaterials.push_back({{std::make_shared<Engine::Material>(Engine::Shader("Ship/Wrecked", {}))}});
    // A coal train that runs up the branch and back round again, beside the trains of the jobs.
    AddRegionRails(region, EventRegionLayout(), [](const RegionRailParts& parts) {
        auto* circuits = parts.root->SceneObject()->AddComponent<Game::Presentation::ClosedCircuit::TrainClosedCircuitManager>();
        circuits->RailsManager = Engine::Ref<Region::RegionRailsManager>(parts.rails);
        circuits->PathfindingManager = Engine::Ref<Region::RegionPathfindingManager>(parts.pathfinder);
        circuits->TrainsHolder = parts.rails->TrainsHolder;
        Game::Presentation::ClosedCircuit::TrainClosedCircuit coal;
        coal.LocomotiveAssetName = RegionCircuitLocomotiveAsset;
        coal.WagonsAssetNames = {RegionCircuitWagonAsset, RegionCircuitWagonAsset};
        coal.AreWagonsLoaded = true;
        coal.Start = AddRailPoint(parts.root, "circuit_start", RailPointTypeEnum::Start, {8.0F, 0.0F, 0.0F});
        coal.Unload = AddRailPoint(parts.root, "circuit_unload", RailPointTypeEnum::Unload, {250.0F, 0.0F, 5.0F});
        coal.End = AddRailPoint(parts.root, "circuit_end", RailPointTypeEnum::End, {290.0F, 0.0F, 9.0F});
        circuits->TrainClosedCircuits.push_back(coal);
    });
}

} // namespace

void AddDepotShowRoom() {
    using Game::Presentation::Trainyard::Depot::BuyTrainBubbleBehaviour;
    using Game::Presentation::Trainyard::Depot::DepotTrainSpawner;
    Engine::SceneObject* room = Engine::SceneObject::Create("DepotShowRoom");
    // Inactive while it is set up, so that the spawner wakes with its fields set.
    room->SetActive(false);
    const auto child = [](Engine::SceneObject* parent, const char* name) {
        return Engine::SceneObject::Create(name, Engine::Ref<Engine::Transform>(parent->Transform()));
    };
    Engine::SceneObject* bubbleObject = child(room, "BuyTrainBubble");
    auto* bubble = bubbleObject->AddComponent<BuyTrainBubbleBehaviour>();
    bubble->BubbleOpaqueBg = Engine::Ref<Engine::SceneObject>(child(bubbleObject, "BubbleOpaqueBg"));
    bubble->BubbleTransparentBg = Engine::Ref<Engine::SceneObject>(child(bubbleObject, "BubbleTransparentBg"));
    bubble->BubbleOpaqueBg->SetActive(false);
    bubbleObject->SetActive(false);
    Engine::SceneObject* upgradeCamera = child(room, "UpgradeViewCamera");
    upgradeCamera->SetActive(false);
    Engine::SceneObject* depotWalls = child(room, "DepotWalls");
    Engine::SceneObject* spawnerObject = child(room, "TrainSpawner");
    auto* spawner = spawnerObject->AddComponent<DepotTrainSpawner>();
    spawner->_trainBuyBubble = Engine::Ref<BuyTrainBubbleBehaviour>(bubble);
    spawner->_upgradeViewCamera = Engine::Ref<Engine::SceneObject>(upgradeCamera);
    spawner->_trainBuyHideObjects = {Engine::Ref<Engine::SceneObject>(depotWalls)};
    auto material = std::make_shared<Engine::Material>(Engine::Shader(
        "BuyTrainBubble", {Engine::ShaderProperty{DepotTrainSpawner::TransparencyProperty, Engine::ShaderPropertyType::Float}}));
    material->SetName("BuyTrainBubble");
    spawner->_trainBuyBubbleMaterial = std::move(material);
    room->SetActive(true);
}

std::string ScenePathOf(const std::string& sceneName) {
    return "Assets/Scenes/" + sceneName + Engine::SceneManager::SceneFileExtension;
}

void RegisterWorldScreenScenes() {
    Engine::SceneManager::RegisterScene(ScenePathOf(HeadquartersSceneName), &BuildHeadquartersScene);
    Engine::SceneManager::RegisterScene(ScenePathOf(DepotSceneName), &BuildDepotScene);
    for (const char* map : EraMapSceneNames) Engine::SceneManager::RegisterScene(ScenePathOf(map), &BuildEraMapScene);
    Engine::SceneManager::RegisterScene(ScenePathOf(EventRegionSceneName), &BuildEventRegionScene);
}

void RegisterRegionScenes(::Definitions::GameDefinitions& definitions) {
    for (const auto& region : *definitions.Get<::Definitions::RegionDefinition>()) {
        // A region without graphics is never shown as a scene: the map lists its jobs instead.
        if (!region->HasGraphics()) continue;
        const std::string& id = region->Id().Id();
        // A scene goes by a plain name: an id that is empty or names a folder gets none, and one
        // that another scene already goes by keeps that scene.
        if (id.empty() || id.find_first_of("/\\") != std::string::npos || id == EventRegionSceneName ||
            (Engine::SceneManager::IsRegistered(id) && !Engine::SceneManager::IsRegistered(ScenePathOf(id))))
            continue;
        Engine::SceneManager::RegisterScene(ScenePathOf(id), &BuildRegionScene);
    }
}

} // namespace Content::Scenes
