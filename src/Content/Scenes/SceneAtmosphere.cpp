/*
 * Assembles scenery out of engine objects, materials and components in code, as two separate
 * trees: one for the world and one for a region. RegisterSceneAtmosphere has to run before
 * AddWorldAtmosphere, because the yard worker is fetched by its template key. The world tree is
 * itself split in two: one root has no parent, and the other hangs under the trainyard and follows
 * its visibility. Several helpers switch an object off, add and fill its components, then switch
 * it on, so that the components wake with their values and children in place.
 */
#include "Content/Scenes/SceneAtmosphere.h"

#include <memory>
#include <vector>

#include "Content/ContentRegistry.h"
#include "Content/Scenes/WorldScreenScenes.h"
#include "Content/Templates/WorldShapes.h"
#include "Engine/AnimationClip.h"
#include "Engine/Animator.h"
#include "Engine/ClipPlayer.h"
#include "Engine/Light.h"
#include "Engine/Material.h"
#include "Engine/Mesh.h"
#include "Engine/MaterialResource.h"
#include "Engine/RenderSettings.h"
#include "Engine/RendererKinds.h"
#include "Engine/Resources.h"
#include "Engine/SceneObject.h"
#include "Engine/Templates.h"
#include "Engine/Texture2D.h"
#include "Scripts/Game/Presentation/Rendering/BillboardChildren.h"
#include "Scripts/Game/Presentation/Rendering/InstancedRust.h"
#include "Scripts/Game/Presentation/Rendering/SimpleLUT.h"
#include "Scripts/Game/Presentation/Utils/Atmosphere/AnimateTerrainParameters.h"
#include "Scripts/Game/Presentation/Utils/Atmosphere/CloudShadowMovement.h"
#include "Scripts/Game/Presentation/Utils/Atmosphere/FogController.h"
#include "Scripts/Game/Presentation/Utils/Atmosphere/Light_RotateSkybox.h"
#include "Scripts/Game/Presentation/Utils/Atmosphere/TemplateSwapper.h"
#include "Scripts/Game/Presentation/World/Ambient/BoatWaveMotion.h"
#include "Scripts/Game/Presentation/World/Ambient/CharacterPathFollower.h"
#include "Scripts/Game/Presentation/World/Ambient/ObjectRotator.h"
#include "Scripts/Game/Presentation/World/Ambient/RandomAnimationOffset.h"
#include "Scripts/Game/Presentation/World/Ambient/RegionAnimationHandler.h"
#include "Scripts/Game/Presentation/World/EffectsSwitcher/EffectSwitcherArea.h"
#include "Scripts/Game/Presentation/World/EffectsSwitcher/EffectsSwitcherManager.h"
#include "Scripts/Game/Presentation/World/Hints/HintHandBehaviour.h"

namespace Content::Scenes {

namespace {

using Game::Presentation::Rendering::InstancedRust;
using Game::Presentation::Rendering::SimpleLUT;
using Game::Presentation::World::HintHandBehaviour;

// Names need not be unique under a parent: the trees, path points and boats are created in loops
// under one repeated name.
Engine::SceneObject* Child(Engine::SceneObject* parent, const char* name) {
    return Engine::SceneObject::Create(name, Engine::Ref<Engine::Transform>(parent->Transform()));
}

// Each call makes a new material with its own shader object, so two calls with the same shader
// name still give materials that can be coloured separately. The property list is taken by value,
// so a caller can pass one list several times.
std::shared_ptr<Engine::Material> MakeMaterial(const char* name, const char* shader,
                                               std::vector<Engine::ShaderProperty> properties) {
    auto material = std::make_shared<Engine::Material>(Engine::Shader(shader, std::move(properties)));
    material->SetName(name);
    return material;
}

// Sixteen slices of 16 by 16 texels give the width of 16 * 16 = 256 and the height of 16. A
// different step count has to change both numbers together.
std::shared_ptr<Engine::Texture2D> Lut(const char* name) {
    // A 16-step lookup laid out as 16 slices side by side.
    auto texture = std::make_shared<Engine::Texture2D>(256, 16);
    texture->SetName(name);
    return texture;
}

// The worker: an animator with its walk, wave and special moves.
void BuildYardWorker(Engine::SceneObject& worker) {
    worker.SetName("YardWorker");
    auto* animator = worker.AddComponent<Engine::Animator>();
    animator->AddState("Idle", 2.0F, true);
    animator->AddState("Walk", 1.0F, true);
    animator->AddState("Wave", 3.0F);
    animator->AddState("Special", 12.0F);
}

// The skybox goes into the render settings and not onto an object, so removing the root does not
// by itself take the sky material away. The material declares the property under
// Light_RotateSkybox's own constant, which keeps the two names the same.
void AddSky(Engine::SceneObject* root) {
    auto sky = MakeMaterial("Skybox_Trainyard", "Skybox/Cubemap",
                            {{Game::Presentation::Utils::Light_RotateSkybox::RotationProperty,
                              Engine::ShaderPropertyType::Float}});
    Engine::RenderSettings::SetSkybox(sky);
    Child(root, "Sky")->AddComponent<Game::Presentation::Utils::Light_RotateSkybox>();
    auto* fog = Child(root, "Fog")->AddComponent<Game::Presentation::Utils::FogController>();
    fog->fogColor = Engine::Color(0.74F, 0.82F, 0.88F, 1.0F);
    fog->fogStart = 300.0F;
    fog->fogEnd = 1400.0F;
    Engine::SceneObject* sun = Child(root, "Light_Clouds");
    sun->AddComponent<Engine::Light>();
    sun->AddComponent<Game::Presentation::Utils::CloudShadowMovement>();
}

// The ground under the trainyard and the city, its top at height 0, reaching past the camera's
// pan area on every side.
const Engine::Vector3 TerrainCentre{0.0F, -1.0F, 125.0F};
// With the centre at y -1, a height of 2 spans -2 to 0. The ground runs from x -450 to 450 and z
// -325 to 575; against a pan area of x -150 to 150 and z -80 to 330, that leaves 300 units spare
// at each side and 245 at each end. If the pan area grows, check these margins again.
const Engine::Vector3 TerrainSize{900.0F, 2.0F, 900.0F};

void AddTerrain(Engine::SceneObject* root) {
    Engine::SceneObject* terrain = Child(root, "Terrain");
    terrain->AddComponent<Engine::MeshFilter>()->SetSharedMesh(
        Engine::Mesh::CreateBox("Terrain", TerrainCentre, TerrainSize));
    auto* renderer = terrain->AddComponent<Engine::MeshRenderer>();
    auto material = MakeMaterial("Terrain", "Custom/Terrain",
                                 {{Game::Presentation::Utils::AnimateTerrainParameters::HeightBlendProperty,
                                   Engine::ShaderPropertyType::Float}});
    material->SetColor("_BaseColor", Templates::WorldColor(Templates::WorldKind::Ground));
    renderer->SetSharedMaterial(material);
    auto* blend = terrain->AddComponent<Game::Presentation::Utils::AnimateTerrainParameters>();
    // The blend gets the same material object as the renderer, not a second one of the same name,
    // so that what it animates is the material the ground is drawn with.
    blend->targetMaterial = material;
    blend->pingPong = true;
    // The authors' tooling swaps this patch for the grass variant.
    terrain->AddComponent<Game::Presentation::Utils::TemplateSwapper>();
}

void AddColourGrading(Engine::SceneObject* root) {
    Engine::SceneObject* object = Child(root, "ColourGrading");
    // Off before the component is added, so that the grading wakes with its scene table already
    // filled.
    object->SetActive(false);
    auto* lut = object->AddComponent<SimpleLUT>();
    // Every scene the client loads has its lookup: a scene without one would switch the grading off.
    const auto trainyard = Lut(TrainyardLutName);
    const auto region = Lut(RegionLutName);
    // The table is keyed by scene name and several scenes share one of the two textures. A newly
    // added scene needs its own entry here, and a renamed one must be renamed here too.
    lut->sceneLUTs = {{"WorldScene", trainyard}, {HeadquartersSceneName, trainyard}, {DepotSceneName, trainyard},
                      {EventRegionSceneName, region}};
    for (const char* map : EraMapSceneNames) lut->sceneLUTs.push_back({map, region});
    object->SetActive(true);
}

void AddDecorations(Engine::SceneObject* root) {
    Engine::SceneObject* trees = Child(root, "BillboardTrees");
    trees->SetActive(false);
    // The trees stand at local x 0, 12 and 24. They move with their group when it is placed below,
    // so with no rotation or scale above them they end at x -120, -108 and -96.
    for (int i = 0; i < 3; ++i) {
        Engine::SceneObject* tree = Child(trees, "Tree");
        tree->Transform()->SetLocalPosition(Engine::Vector3(static_cast<float>(i) * 12.0F, 0.0F, 0.0F));
    }
    // Added after the trees exist and while the group is off, so the component finds all its
    // children when it wakes.
    trees->AddComponent<Game::Presentation::Rendering::BillboardChildren>();
    trees->Transform()->SetPosition(Engine::Vector3(-120.0F, 0.0F, 160.0F));
    trees->SetActive(true);

    Engine::SceneObject* wagon = Child(root, "RustyWagon");
    wagon->SetActive(false);
    wagon->Transform()->SetPosition(Engine::Vector3(-160.0F, 0.0F, 40.0F));
    auto* renderer = wagon->AddComponent<Engine::MeshRenderer>();
    const std::vector<Engine::ShaderProperty> rust{{InstancedRust::AddRustName, Engine::ShaderPropertyType::Float},
                                                   {InstancedRust::AddDirtName, Engine::ShaderPropertyType::Float}};
    // A centre at y 2.25 with a height of 4.5 puts the underside at 0 and the roof at 4.5, so the
    // wagon's position is a point on the ground.
    wagon->AddComponent<Engine::MeshFilter>()->SetSharedMesh(
        Engine::Mesh::CreateBox("RustyWagon", Engine::Vector3(0.0F, 2.25F, 0.0F), Engine::Vector3(3.5F, 4.5F, 12.5F)));
    auto frame = MakeMaterial("Wagon_Frame", "Custom/Vehicle", rust);
    frame->SetColor("_BaseColor", Templates::WorldColor(Templates::WorldKind::CargoWagon));
    // The order matters: the frame is material 0 and the body material 1, and MaterialIndex below
    // picks the body by that number. Both materials declare the rust and dirt properties.
    renderer->SetSharedMaterials({frame, MakeMaterial("Wagon_Body", "Custom/Vehicle", rust)});
    auto* rustLevel = wagon->AddComponent<InstancedRust>();
    rustLevel->renderer = Engine::Ref<Engine::Renderer>(renderer);
    rustLevel->MaterialIndex = 1;
    rustLevel->RustLevel = Game::Presentation::Rendering::RustLevel::Rusty;
    rustLevel->IsUsingInstancing = true;
    wagon->SetActive(true);

    Engine::SceneObject* windmill = Child(root, "WindmillBlades");
    windmill->Transform()->SetPosition(Engine::Vector3(-200.0F, 30.0F, 180.0F));
    auto* rotator = windmill->AddComponent<Game::Presentation::World::ObjectRotator>();
    rotator->rotationSpeed = 40.0F;
    // Both axis flags are set outright, so the blades turn about z whatever the component's
    // default for y is.
    rotator->rotateY = false;
    rotator->rotateZ = true;

    Engine::SceneObject* flag = Child(root, "Flag");
    flag->SetActive(false);
    auto* clips = flag->AddComponent<Engine::ClipPlayer>();
    auto wave = std::make_shared<Engine::AnimationClip>("FlagWave", 2.0F);
    // The clip is added under its own name and then made the current one, both before the flag is
    // switched on, so the random offset wakes with a clip to work on.
    clips->AddClip(wave, wave->Name());
    clips->SetClip(wave);
    flag->AddComponent<Game::Presentation::World::RandomAnimationOffset>();
    flag->SetActive(true);
}

// The worker walks round the crate yard beside the cargo crane.
void AddYardWorker(Engine::SceneObject* root) {
    Engine::SceneObject* object = Child(root, "CrateYardWorker");
    object->SetActive(false);
    object->Transform()->SetPosition(Engine::Vector3(60.0F, 0.0F, 20.0F));
    Engine::SceneObject* path = Child(object, "Path");
    const Engine::Vector3 corners[] = {{60.0F, 0.0F, 20.0F}, {72.0F, 0.0F, 20.0F}, {72.0F, 0.0F, 32.0F}, {60.0F, 0.0F, 32.0F}};
    // The corners are world positions, although the points hang under the worker's object, itself
    // placed on the first corner. They outline a square 12 units a side, and moving the object
    // later would carry the whole path along.
    for (const Engine::Vector3& corner : corners) Child(path, "Point")->Transform()->SetPosition(corner);
    auto* follower = object->AddComponent<Game::Presentation::World::CharacterPathFollower>();
    // The key must already be registered by RegisterSceneAtmosphere.
    follower->_characterTemplate = Engine::Ref<Engine::SceneObject>(Engine::Templates::Get(YardWorkerKey));
    follower->_pathsHolder = Engine::Ref<Engine::Transform>(path->Transform());
    follower->_moveSpeed = 1.5F;
    object->SetActive(true);
}

void AddHintHand(Engine::SceneObject* root) {
    Engine::SceneObject* hand = Child(root, "HintHand");
    auto* animator = hand->AddComponent<Engine::Animator>();
    // The state names come from the behaviour's own constants, so the animator has a state for
    // each name listed here without the strings being written twice.
    for (const char* state : {HintHandBehaviour::TapAnimation, HintHandBehaviour::PressAnimation,
                              HintHandBehaviour::DragAnimation, HintHandBehaviour::ReleaseAnimation,
                              HintHandBehaviour::ReleaseToDragAnimation}) {
        animator->AddState(state, 1.0F, true);
    }
    hand->AddComponent<HintHandBehaviour>()->Animator = Engine::Ref<Engine::Animator>(animator);
    // Left off when the scene is built, so the hand stays hidden until something activates it.
    hand->SetActive(false);
}

// Locomotives keep their smoke in while they stand in the depot's shed.
void AddEffectsSwitcher(Engine::SceneObject* root) {
    Engine::SceneObject* object = Child(root, EffectsSwitcherName);
    auto* manager = object->AddComponent<Game::Presentation::World::EffectsSwitcherManager>();
    Engine::SceneObject* shed = Child(object, "DepotShedSmokeArea");
    shed->Transform()->SetPosition(DepotShedSmokeAreaPosition);
    auto* area = shed->AddComponent<Game::Presentation::World::EffectSwitcherArea>();
    // Around the shed's centre at x -36, z 30, a radius of 9 reaches x -45 to -27 and z 21 to 39.
    // Moving the depot's slot means moving the position constant as well.
    area->Radius = 9.0F;
    area->AreaHeight = 12.0F;
    area->EffectType = Game::Presentation::Train::Effects::EffectTypeEnum::SMOKE;
    // The area is entered in the manager's list by hand here; a further area needs the same step
    // besides being a child.
    manager->Areas.emplace_back(area);
}

} // namespace

// For the worker, only the building function is stored under the key. The lookup material is
// stored as a resource under SimpleLUT's own name constant, which is also the material's name.
void RegisterSceneAtmosphere() {
    Engine::Templates::Register(YardWorkerKey, &BuildYardWorker);
    Engine::Resources::Create<Engine::MaterialResource>(
        SimpleLUT::MaterialResourceName,
        MakeMaterial(SimpleLUT::MaterialResourceName, "Hidden/SimpleLUT",
                     {{SimpleLUT::LutTextureProperty, Engine::ShaderPropertyType::Texture}}));
}

// The main camera must exist first, which BuildWorldScene sees to by adding it before anything
// else. Each call creates a complete new set of objects, so it belongs once in the building of a
// world.
void AddWorldAtmosphere(Engine::Transform& trainyard) {
    Engine::SceneObject* root = Engine::SceneObject::Create(WorldAtmosphereName);
    AddSky(root);
    AddColourGrading(root);
    AddHintHand(root);
    AddEffectsSwitcher(root);
    // What is added under this object is hidden along with the trainyard when another screen is
    // shown, while everything under the root above stays.
    Engine::SceneObject* ambience =
        Engine::SceneObject::Create(TrainyardAmbienceName, Engine::Ref<Engine::Transform>(&trainyard));
    AddTerrain(ambience);
    AddDecorations(ambience);
    AddYardWorker(ambience);
}

void AddRegionAmbience(Engine::Transform* region) {
    Engine::SceneObject* root = Engine::SceneObject::Create(RegionAmbienceName, Engine::Ref<Engine::Transform>(region));
    const Engine::Vector3 moorings[] = {{80.0F, 0.0F, 60.0F}, {120.0F, 0.0F, 70.0F}};
    for (const Engine::Vector3& mooring : moorings) {
        Engine::SceneObject* boat = Child(root, "FishingBoat");
        // The boat is put at its mooring before the motion is added, so the component finds it
        // there when it wakes.
        boat->Transform()->SetPosition(mooring);
        boat->AddComponent<Game::Presentation::World::BoatWaveMotion>();
    }
    Engine::SceneObject* lighthouse = Child(root, "LighthouseBeacon");
    lighthouse->SetActive(false);
    auto* handler = lighthouse->AddComponent<Game::Presentation::World::RegionAnimationHandler>();
    auto sweep = std::make_shared<Engine::AnimationClip>("BeaconSweep", 4.0F);
    // Registered under the handler's default state name and not the clip's own, unlike the flag's
    // clip.
    handler->AddClip(sweep, Game::Presentation::World::RegionAnimationHandler::kDefaultStateName);
    handler->SetClip(sweep);
    handler->Loop = true;
    handler->LoopAfterTime = 6.0F;
    lighthouse->SetActive(true);
}

} // namespace Content::Scenes
