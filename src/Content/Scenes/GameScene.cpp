/*
 * Fills the game scene in code with one object for nearly every manager behaviour, along with the
 * audio mixer, render pipelines, materials and event system they work with. BuildGameScene is the
 * entry point and its order matters: the mixer is made before the music and sound objects that
 * share it, and the pipelines are installed before the lights controller reads them back. Several
 * helpers build their object inactive, fill in its references and then switch it on, so the
 * behaviour wakes fully set up. Templates are fetched by key from Engine::Templates, so they have
 * to be registered before the scene is built.
 */
#include "Content/Scenes/GameScene.h"
#include "Content/Scenes/DeveloperTools.h"
#include "Content/Scenes/CityTraffic.h"
#include "Content/Scenes/CityScene.h"
#include "Content/Templates/CityTemplates.h"
#include "Content/Templates/CollectSystem.h"
#include "Content/Templates/HudMarkerTemplates.h"
#include "Content/Templates/ItemAnimator.h"
#include "Content/Templates/GameTooltips.h"

#include <memory>
#include <string>
#include <vector>

#include "Content/Templates/OffscreenIndicators.h"
#include "Content/Templates/Popups/PopupBuilders.h"
#include "Content/Templates/RenderContainers.h"
#include "Content/Templates/RegionTrain.h"
#include "Content/Templates/TrainyardTrains.h"
#include "Content/Templates/TutorialTemplates.h"
#include "Content/Templates/FactoryBuildings.h"
#include "Content/Templates/VisualUpgradeElements.h"
#include "Engine/Material.h"
#include "Engine/QualitySettings.h"
#include "Engine/RenderPipeline.h"
#include "Engine/RenderTexture.h"
#include "Engine/SceneObject.h"
#include "Engine/Templates.h"
#include "Engine/Texture2D.h"
#include "Engine/UI/BaseRaycaster.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/UIRect.h"
#include "Platform/FpsMonitor.h"
#include "Scripts/Game/Presentation/Managers/ScreenManager.h"
#include "Scripts/Game/Presentation/Managers/AutoPopupManager.h"
#include "Scripts/Game/Presentation/Managers/Fonts/FontManager.h"
#include "Scripts/Game/Presentation/Managers/ForcedPopupManager.h"
#include "Scripts/Game/Presentation/Tutorial/TutorialBehaviour.h"
#include "Scripts/Game/Presentation/Managers/Grayscale/GrayscaleManager.h"
#include "Scripts/Game/Presentation/Managers/Grayscale/PostProcessingManager.h"
#include "Scripts/Game/Presentation/Managers/Grayscale/SharedMaterialManager.h"
#include "Scripts/Game/Presentation/Managers/Logo/LogoManager.h"
#include "Scripts/Game/Presentation/Managers/LowMemory/LowMemoryManager.h"
#include "Scripts/Game/Presentation/Managers/AssetManager.h"
#include "Scripts/Game/Presentation/Managers/Behaviours/AssetManagerBehaviour.h"
#include "Scripts/Game/Presentation/Managers/GameNotifications/GameNotificationsManager.h"
#include "Scripts/Game/Presentation/Managers/CollectManager.h"
#include "Scripts/Game/Presentation/Managers/HUDManager.h"
#include "Scripts/Game/Presentation/Managers/MarkerManager.h"
#include "Scripts/Game/Presentation/Managers/MaterialSpriteManager.h"
#include "Scripts/Game/Presentation/Managers/MusicManager.h"
#include "Scripts/Game/Presentation/Managers/MusicManagerBehaviour.h"
#include "Scripts/Game/Presentation/Managers/PreferencesManager.h"
#include "Scripts/Game/Presentation/Managers/PreferencesManagerBehaviour.h"
#include "Scripts/Game/Presentation/Managers/Quality/AutoQualitySelectorBehaviour.h"
#include "Scripts/Game/Presentation/Utils/AdditionalLightsController.h"
#include "Scripts/Game/Presentation/Managers/Quality/FpsManagerBehaviour.h"
#include "Scripts/Game/Presentation/Managers/Quality/InitialQualitySelectorBehaviour.h"
#include "Scripts/Game/Presentation/Managers/SoundManager.h"
#include "Scripts/Game/Presentation/Managers/VisualUpgradeManager.h"
#include "Scripts/Game/Presentation/Managers/SoundManagerBehaviour.h"
#include "Scripts/Game/Presentation/Managers/RenderTexture/RenderTextureManager.h"
#include "Scripts/Game/Presentation/Managers/Gestures/InputGestureManager.h"
#include "Scripts/Game/Presentation/Managers/InputManager.h"
#include "Scripts/Game/Presentation/Managers/SplinesManager.h"
#include "Scripts/Game/Presentation/Managers/CameraManager.h"
#include "Scripts/Game/Presentation/Managers/CrateManager.h"
#include "Scripts/Game/Presentation/Managers/ItemAnimator/ItemAnimatorManager.h"
#include "Scripts/Game/Presentation/Managers/ScreenNavigatorManager.h"
#include "Scripts/Game/Presentation/Managers/PaymentsManager.h"
#include "Scripts/Game/Presentation/Managers/CarManager.h"
#include "Scripts/Game/Presentation/Managers/PathFindingManager.h"
#include "Scripts/Game/Presentation/Managers/PathRegulationManager.h"
#include "Scripts/Game/Presentation/Managers/VisualFeedbackManager.h"
#include "Scripts/Game/Presentation/Managers/PassengerTrainBuilderManager.h"
#include "Scripts/Game/Presentation/Managers/TrainBuilderManager.h"
#include "Scripts/Game/Presentation/Managers/TrainyardManager.h"
#include "Scripts/Game/Presentation/Managers/PoolManager.h"
#include "Scripts/Game/Presentation/Managers/SceneRegistries/CityManager.h"
#include "Scripts/Game/Presentation/Managers/SceneRegistries/IndustrialZoneManager.h"
#include "Scripts/Game/Presentation/Managers/SceneRegistries/MapManager.h"
#include "Scripts/Game/Presentation/Managers/SceneRegistries/RegionManager.h"
#include "Scripts/Game/Presentation/Managers/TestTrackManager.h"
#include "Scripts/Game/Presentation/Managers/TooltipManager.h"
#include "Scripts/Game/Other/AutomaticGameReloaderManager.h"

namespace Content::Scenes {

namespace Managers = Game::Presentation::Managers;

namespace {

// Makes a new object with one behaviour and returns that behaviour for further setup. The object
// is active from the start, so whatever a caller sets through the pointer arrives after the
// component was added. A behaviour that reads its settings while waking needs the longer form used
// below: create, deactivate, add, fill, activate.
template <class TBehaviour>
TBehaviour* Add(std::string name) {
    return Engine::SceneObject::Create(std::move(name))->AddComponent<TBehaviour>();
}

// The layer that the world's grey leaves in colour.
constexpr int NonGrayscaleLayer = 8;

// Every quality level renders through the same pipeline, with the two grayscale passes (off until
// the world turns grey); a level that already has a pipeline keeps it.
void InstallRenderPipelines() {
    for (int level = 0; level < Engine::QualitySettings::LevelCount; ++level) {
        // This test also makes a repeated call harmless to the levels already set up: they have a
        // pipeline by then, so no second pair of passes is added.
        if (Engine::QualitySettings::GetRenderPipelineAssetAt(level)) continue;
        // Made inside the loop, so each level owns its renderer and passes, and switching a pass
        // on for one level does not switch it on for another. Code that turns the world grey has
        // to reach the passes of the level in use.
        auto renderer = std::make_shared<Engine::UniversalRendererData>();
        auto grey = std::make_shared<Engine::ScriptableRendererFeature>("Grayscale1");
        grey->SetActive(false);
        // The filter is a bit mask and not a layer number: 1 << 8 is 256, which selects layer 8
        // alone.
        auto colour = std::make_shared<Engine::RenderObjects>("Grayscale2", 1 << NonGrayscaleLayer);
        colour->SetActive(false);
        renderer->RendererFeatures = {grey, colour};
        auto pipeline = std::make_shared<Engine::UniversalRenderPipelineAsset>();
        pipeline->RendererDataList.push_back(renderer);
        // The pipeline is handed over once its renderer and both passes are in place.
        Engine::QualitySettings::SetRenderPipelineAssetAt(level, pipeline);
    }
}

// Depot scenes light their trains with more lights per object on the medium and high levels.
void AddAdditionalLightsController() {
    Engine::SceneObject* object = Engine::SceneObject::Create("AdditionalLightsController");
    // Inactive until both pipelines are assigned, so the controller does not wake with empty
    // fields.
    object->SetActive(false);
    auto* controller = object->AddComponent<Game::Presentation::AdditionalLightsController>();
    // Level 1 is the medium level and level 2 the high one; level 0 is not passed on.
    // InstallRenderPipelines has to run first, or a level without a pipeline of its own would give
    // null here. The cast also gives null for a pipeline of another type, which leaves the field
    // empty.
    controller->mediumPipelineAsset =
        std::dynamic_pointer_cast<Engine::UniversalRenderPipelineAsset>(Engine::QualitySettings::GetRenderPipelineAssetAt(1));
    controller->highPipelineAsset =
        std::dynamic_pointer_cast<Engine::UniversalRenderPipelineAsset>(Engine::QualitySettings::GetRenderPipelineAssetAt(2));
    object->SetActive(true);
}

// Each call builds a separate material, so changing a value on one does not affect another made
// from the same shader. The property list declares the names and types the shader exposes; an
// empty list, as for the grey UI material, declares none.
std::shared_ptr<Engine::Material> MakeMaterial(const std::string& name, const std::string& shader,
                                               std::vector<Engine::ShaderProperty> properties) {
    auto material = std::make_shared<Engine::Material>(Engine::Shader(shader, std::move(properties)));
    material->SetName(name);
    return material;
}

// The game's audio mixer: an effects and a music group, each with its exposed volume at 0 dB.
Engine::AudioMixerPtr MakeMixer() {
    Engine::AudioMixerPtr mixer = Engine::AudioMixer::Create("MainMixer");
    // The names come from the behaviours' own constants, so the mixer exposes exactly the
    // parameters those classes refer to. A level of 0 dB is a gain of 1, so the sound passes
    // through unchanged.
    mixer->ExposeParameter(Game::Presentation::SoundManagerBehaviour::VolumePropertyName, 0.0F);
    mixer->ExposeParameter(Game::Presentation::MusicManagerBehaviour::VolumePropertyName, 0.0F);
    // AddSoundManagerBehaviour and AddMusicManagerBehaviour look the groups up by these strings,
    // so a rename here has to be repeated there.
    mixer->AddGroup("SFX");
    mixer->AddGroup("Music");
    return mixer;
}

void AddSoundManagerBehaviour(const Engine::AudioMixerPtr& mixer) {
    // Inactive while it is set up, so that it reads the mixer when it wakes.
    Engine::SceneObject* object = Engine::SceneObject::Create("SoundManagerBehaviour");
    object->SetActive(false);
    auto* behaviour = object->AddComponent<Game::Presentation::SoundManagerBehaviour>();
    auto* source = object->AddComponent<Engine::AudioSource>();
    // The source plays into the effects group, the same group the behaviour receives below, so
    // both refer to one volume control.
    source->SetOutputAudioMixerGroup(mixer->FindGroup("SFX"));
    behaviour->SetMixerGroup(mixer->FindGroup("SFX"));
    behaviour->SetAudioSource(source);
    object->SetActive(true);
}

void AddMusicManagerBehaviour(const Engine::AudioMixerPtr& mixer) {
    Engine::SceneObject* object = Engine::SceneObject::Create("MusicManagerBehaviour");
    // Held inactive so that the clip list and the mixer group are both set before the behaviour
    // wakes.
    object->SetActive(false);
    auto* behaviour = object->AddComponent<Game::Presentation::MusicManagerBehaviour>();
    // These are asset paths and not loaded clips, so this step loads no audio.
    behaviour->AudioClips = {"Music/Theme0", "Music/Theme1"};
    behaviour->SetMixerGroup(mixer->FindGroup("Music"));
    object->SetActive(true);
}

// The logo popup's choices: four symbols, decorations and backgrounds of the main atlas, each drawn
// in the colour the player picks for its layer.
void AddLogoManagerBehaviour() {
    auto* behaviour = Add<Managers::LogoManagerBehaviour>("LogoManagerBehaviour");
    using Choice = Managers::CompanyLogoPopupSettings::SpriteChoice;
    // Builds the list for one layer; the three layers differ only in the middle part of the sprite
    // name.
    const auto choices = [](const std::string& layer) {
        std::vector<Choice> list;
        for (int i = 1; i <= 4; ++i) {
            // The numbering starts at 1: for the layer "symbol" and i = 3 the name is
            // "logo_symbol_3". The same string identifies the choice and finds the sprite, so the
            // atlas needs twelve sprites named this way, four for each of the three layers.
            const std::string name = "logo_" + layer + "_" + std::to_string(i);
            list.push_back(Choice{name, Templates::Popups::AtlasSprite(name)});
        }
        return list;
    };
    behaviour->Settings.LogoSprites = choices("symbol");
    behaviour->Settings.DecorationSprites = choices("decoration");
    behaviour->Settings.BackgroundSprites = choices("background");
}

void AddMaterialSpriteManagerBehaviour() {
    Engine::SceneObject* object = Engine::SceneObject::Create("MaterialSpriteManagerBehaviour");
    auto* behaviour = object->AddComponent<Game::Presentation::MaterialSpriteManagerBehaviour>();
    // The image sits on the manager's own object and so shares its lifetime. It is assigned after
    // the behaviour was added to an active object, so it is not yet there while the behaviour is
    // being added.
    behaviour->TempImage = object->AddComponent<Engine::Image>();
}

// The quality components: the starting level first, then the frame-rate monitor, which the
// sampler takes from its own object when it wakes, then the automatic steps.
void AddQualityBehaviours() {
    Engine::SceneObject* object = Engine::SceneObject::Create("QualityBehaviours");
    // The object is active while it is filled, so the order of these four calls is also the order
    // in which the components can wake. Moving the monitor below the sampler would leave the
    // sampler nothing to find.
    object->AddComponent<Managers::InitialQualitySelectorBehaviour>();
    object->AddComponent<Platform::FpsMonitor>();
    object->AddComponent<Managers::FpsManagerBehaviour>();
    object->AddComponent<Managers::AutoQualitySelectorBehaviour>();
}

// The vehicle and factory fallbacks: a vehicle whose asset does not load still runs, as the plain
// vehicle of its kind; a factory's stands as the plain factory building.
void AddAssetManagerBehaviour() {
    Engine::SceneObject* object = Engine::SceneObject::Create("AssetManagerBehaviour");
    // Everything down to the city assets is filled in before the behaviour wakes.
    object->SetActive(false);
    auto* behaviour = object->AddComponent<Game::Presentation::AssetManagerBehaviour>();
    // Refers to the registered template itself and makes no copy, so code that shows one of these
    // has to instantiate it first and leave the template unchanged.
    const auto from = [](const char* key) { return Engine::Ref<Engine::SceneObject>(Engine::Templates::Get(key)); };
    behaviour->_locomotiveFallbackTemplate = from(Templates::LocomotiveVehicleKey);
    // The general wagon slot and the cargo wagon slot share one template, so a wagon that falls
    // back through the general slot looks like a cargo wagon. Passenger wagons have their own.
    behaviour->_wagonFallbackTemplate = from(Templates::CargoWagonVehicleKey);
    behaviour->_cargoWagonFallbackTemplate = from(Templates::CargoWagonVehicleKey);
    behaviour->_passengerWagonFallbackTemplate = from(Templates::PassengerWagonVehicleKey);
    behaviour->AchievementOffscreenIndicatorTemplate = from(Templates::AchievementOffscreenIndicatorKey);
    behaviour->_factoryFallbackTemplate = from(Templates::FactoryBuildingKey);
    // Lets the city templates fill their part of the behaviour, which has to happen before the
    // object is switched on.
    Templates::SetCityAssets(*behaviour);
    object->SetActive(true);
}

// The markers stand on their own canvas (Templates::MarkersSortingOrder) and take a finger's taps
// through its raycaster.
using Templates::MarkersSortingOrder;

void AddMarkerManagerBehaviour() {
    Engine::UIRect* rect = Engine::UIRect::Create("MarkerManagerBehaviour");
    Engine::SceneObject* object = rect->SceneObject();
    // The canvas, raycaster and manager are joined while the object is inactive, so the manager
    // already has its raycaster when it wakes.
    object->SetActive(false);
    object->AddComponent<Engine::Canvas>()->SetSortingOrder(MarkersSortingOrder);
    auto* raycaster = object->AddComponent<Engine::GraphicRaycaster>();
    // The raycaster is stored as a plain Behaviour, which is enough to switch it on and off
    // without knowing its type.
    object->AddComponent<Managers::MarkerManagerBehaviour>()->MainUIRaycaster = Engine::Ref<Engine::Behaviour>(raycaster);
    object->SetActive(true);
}

// A scripted camera flight covers the screen with a clear canvas that takes every touch, above the
// popups and below the tutorial's canvas.
constexpr int CameraFlyBlockerSortingOrder = 55;

void AddSplinesManagerBehaviour() {
    auto* behaviour = Add<Managers::SplinesManagerBehaviour>("SplinesManagerBehaviour");
    Engine::UIRect* blocker = Engine::UIRect::Create(CameraFlyBlockerName);
    Engine::SceneObject* object = blocker->SceneObject();
    // Unlike the other objects built this way, this one is left inactive. It is turned on through
    // InputBlocker; if it were active from the start, it would take the touches meant for
    // everything below its canvas.
    object->SetActive(false);
    object->AddComponent<Engine::Canvas>()->SetSortingOrder(CameraFlyBlockerSortingOrder);
    object->AddComponent<Engine::GraphicRaycaster>();
    // The raycaster needs a graphic to hit, so the blocker carries an image. With an alpha of 0 it
    // draws nothing visible but still catches touches.
    object->AddComponent<Engine::Image>()->SetColor(Engine::Color(0.0F, 0.0F, 0.0F, 0.0F));
    behaviour->InputBlocker = Engine::Ref<Engine::SceneObject>(object);
}

// The trainyard manager's behaviour holds the off-screen indicators of the fuel train and the
// buildings.
void AddTrainyardManagerBehaviour() {
    auto* behaviour = Add<Managers::TrainyardManagerBehaviour>("TrainyardManagerBehaviour");
    // As with the asset fallbacks, these are references to the registered templates, and an
    // indicator on screen has to be a copy.
    const auto from = [](const char* key) { return Engine::Ref<Engine::SceneObject>(Engine::Templates::Get(key)); };
    behaviour->FuelOffscreenIndicatorTemplate = from(Templates::FuelOffscreenIndicatorKey);
    behaviour->BuildUpgradeOffscreenIndicatorTemplate = from(Templates::BuildUpgradeOffscreenIndicatorKey);
    behaviour->NewOffscreenIndicatorTemplate = from(Templates::NewOffscreenIndicatorKey);
}

// The render containers stand far below the playing field, a hundred units apart.
void AddRenderTextureManagerBehaviour() {
    auto* behaviour = Add<Managers::RenderTextureManagerBehaviour>("RenderTextureManagerBehaviour");
    // Returns the bare object, because the fields below want a component of it and not the object.
    // The component is looked up on the template's root, so both the key and that component have
    // to exist.
    const auto from = [](const char* key) { return Engine::Templates::Get(key); };
    behaviour->LocomotiveRenderContainer = Engine::Ref<Game::Presentation::Rendering::LocomotiveRenderContainer>(
        from(Templates::LocomotiveRenderContainerKey)->GetComponent<Game::Presentation::Rendering::LocomotiveRenderContainer>());
    behaviour->CharacterRenderContainer = Engine::Ref<Game::Presentation::Rendering::CharacterRenderContainer>(
        from(Templates::CharacterRenderContainerKey)->GetComponent<Game::Presentation::Rendering::CharacterRenderContainer>());
    // The two offsets together describe a row along x: the first place is (0, -5000, 0), the next
    // (100, -5000, 0), then (200, -5000, 0). A container's contents have to stay well within 100
    // units, or they would show up in its neighbour's picture.
    behaviour->WorldOffset = Engine::Vector3(0.0F, -5000.0F, 0.0F);
    behaviour->ContainerOffset = Engine::Vector3(100.0F, 0.0F, 0.0F);
}

} // namespace

// The scene parameter is unnamed because the objects are made through Engine::SceneObject::Create,
// which is not given a scene. When adding a manager, check whether it needs something made further
// up, such as the mixer or the pipelines, and place its call after that.
void BuildGameScene(Engine::Scene) {
    // Made up front and passed to both the music and the sound setup, so the two volumes belong to
    // one mixer.
    const Engine::AudioMixerPtr mixer = MakeMixer();
    // The screen manager's behaviour first: it starts before any screen container, which
    // registers with it when it starts. The others follow the manager list's order.
    Add<Managers::ScreenManagerBehaviour>("ScreenManagerBehaviour");
    AddMarkerManagerBehaviour();
    Add<Game::Presentation::PreferencesManagerBehaviour>("PreferencesManagerBehaviour");
    AddAssetManagerBehaviour();
    Templates::AddTutorialBehaviour();
    Add<Managers::AutomaticGameReloaderManagerBehaviour>("AutomaticGameReloaderManagerBehaviour");
    Add<Managers::AutoPopupManagerBehaviour>("AutoPopupManagerBehaviour");
    Add<Managers::CameraManagerBehaviour>("CameraManagerBehaviour");
    AddCarManagerBehaviour();
    Add<Managers::CityManagerBehaviour>("CityManagerBehaviour");
    Templates::AddCollectManagerBehaviour();
    Add<Managers::CrateManagerBehaviour>("CrateManagerBehaviour");
    Add<Managers::FontManagerBehaviour>("FontManagerBehaviour");
    Add<Managers::ForcedPopupManagerBehaviour>("ForcedPopupManagerBehaviour");
    // Has to stay ahead of the lights controller, which fetches the medium and high pipelines as
    // soon as it is set up.
    InstallRenderPipelines();
    AddAdditionalLightsController();
    auto* grayscale = Add<Managers::GrayscaleManagerBehaviour>("GrayscaleManagerBehaviour");
    // Add has already put the behaviour on an active object, so the duration and the material
    // reach it after it was added. They have to be in place before the first change to grey.
    grayscale->TransitionDuration = 0.5F;
    grayscale->GrayScaleMaterial =
        MakeMaterial("Grayscale", "Custom/Grayscale", {{"_Value", Engine::ShaderPropertyType::Float}});
    Add<Managers::IndustrialZoneManagerBehaviour>("IndustrialZoneManagerBehaviour");
    Add<Managers::InputManagerBehaviour>("InputManagerBehaviour");
    Templates::AddItemAnimatorManagerBehaviour();
    AddLogoManagerBehaviour();
    Add<Managers::LowMemoryManagerBehaviour>("LowMemoryManagerBehaviour");
    Add<Managers::MapManagerBehaviour>("MapManagerBehaviour");
    AddMaterialSpriteManagerBehaviour();
    AddMusicManagerBehaviour(mixer);
    Add<Managers::PassengerTrainBuilderManagerBehaviour>("PassengerTrainBuilderManagerBehaviour");
    AddPathFindingManagerBehaviour();
    Add<Managers::PaymentManagerBehaviour>("PaymentManagerBehaviour");
    Add<Managers::PoolManagerBehaviour>("PoolManagerBehaviour");
    auto* postProcessing = Add<Managers::PostProcessingBehaviour>("PostProcessingBehaviour");
    // The blur shader declares a vector for the screen size and a float for the blur size; the
    // background material below has a single float for its alpha.
    postProcessing->SetBlurMaterial(MakeMaterial(
        "Blur", "Custom/Blur",
        {{"_ScreenSize", Engine::ShaderPropertyType::Vector}, {"_BlurSize", Engine::ShaderPropertyType::Float}}));
    postProcessing->SetBlurSpriteBgMaterial(
        MakeMaterial("BlurBackground", "Custom/BlurBackground", {{"_Alpha", Engine::ShaderPropertyType::Float}}));
    // A stand-alone texture of just 16 texels, so keeping it around for the whole scene costs next
    // to nothing.
    postProcessing->SetTextureBlurFallback(std::make_shared<Engine::Texture2D>(4, 4));
    // A quarter of the reference resolution is enough for a blurred picture.
    auto capture = std::make_shared<Engine::RenderTexture>(480, 270, 16, Engine::GraphicsFormat::R8G8B8A8_UNorm);
    // The quarter applies to each side: 480 by 270 against 1920 by 1080, which is a sixteenth of
    // the pixels, 129,600 instead of 2,073,600.
    capture->SetName("PopupBlurCapture");
    // Creates the texture's storage now, so the post-processing behaviour receives a target that
    // is ready to be drawn into.
    capture->Create();
    postProcessing->SetRenderTextureSource(capture);
    Add<Managers::RegionManagerBehaviour>("RegionManagerBehaviour");
    AddRenderTextureManagerBehaviour();
    Add<Managers::RewardManagerBehaviour>("RewardManagerBehaviour");
    // Add returns the new behaviour, so the material can be set in the same statement.
    Add<Managers::SharedMaterialManagerBehaviour>("SharedMaterialManagerBehaviour")
        ->SetGrayscaleUIMaterial(MakeMaterial("GrayscaleUI", "UI/Grayscale", {}));
    AddSoundManagerBehaviour(mixer);
    AddSplinesManagerBehaviour();
    Add<Managers::TestTrackManagerBehaviour>("TestTrackManagerBehaviour");
    Templates::AddTooltipManagerBehaviour();
    auto* trainBuilder = Add<Managers::TrainBuilderManagerBehaviour>("TrainBuilderManagerBehaviour");
    // Both train fields hold the registered templates themselves, so the train builder has to copy
    // them for each train it puts in the scene.
    trainBuilder->RegionTrainTemplate = Engine::Ref<Engine::SceneObject>(Engine::Templates::Get(Templates::RegionTrainKey));
    trainBuilder->TrainyardTrainTemplate =
        Engine::Ref<Engine::SceneObject>(Engine::Templates::Get(Templates::TrainyardTrainKey));
    AddTrainyardManagerBehaviour();
    Add<Managers::VisualFeedbackManagerBehaviour>("VisualFeedbackManagerBehaviour");
    auto* visualUpgrade = Add<Managers::VisualUpgradeManagerBehaviour>("VisualUpgradeManagerBehaviour");
    // These fields are given template keys, where the train builder above is given the objects, so
    // this block makes no Engine::Templates::Get call of its own. A wrong key would therefore not
    // show up at this point.
    visualUpgrade->_fenceTemplate = Templates::VisualUpgradeFenceKey;
    visualUpgrade->_craneTemplate = Templates::VisualUpgradeCraneKey;
    visualUpgrade->_cranePedestalTemplate = Templates::VisualUpgradeCranePedestalKey;
    visualUpgrade->_scaffoldCornerTemplate = Templates::VisualUpgradeScaffoldCornerKey;
    visualUpgrade->_WorkerTemplate = Templates::VisualUpgradeWorkerKey;
    visualUpgrade->_dustEffectTemplate = Templates::VisualUpgradeDustKey;
    visualUpgrade->_flareTemplate = Templates::VisualUpgradeFlareKey;
    visualUpgrade->_scaffoldingTemplate = Templates::VisualUpgradeScaffoldingKey;
    visualUpgrade->_smallInstantDust = Templates::VisualUpgradeSmallDustKey;
    visualUpgrade->_mediumInstantDust = Templates::VisualUpgradeMediumDustKey;
    visualUpgrade->_largeInstantDust = Templates::VisualUpgradeLargeDustKey;
    Add<Managers::InputGestureBehaviour>("InputGestureBehaviour");
    Add<Managers::GameNotificationsManagerBehaviour>("GameNotificationsManagerBehaviour");
    AddQualityBehaviours();
    // The UI event system with the game's pointer module; the input manager's behaviour looks the
    // module up when it starts, once the whole scene exists.
    Engine::SceneObject* eventSystem = Engine::SceneObject::Create("EventSystem");
    // The event system goes on first and the pointer module joins it on the same object, where an
    // event system looks for its input modules.
    eventSystem->AddComponent<Engine::EventSystem>();
    eventSystem->AddComponent<Managers::CV3StandaloneInputModule>();
    // Outside development builds this call returns at once and adds nothing.
    AddDeveloperTools();
    AddAmbientRoads();
    // The city comes from a spawner that acts when the scene starts, and by then the managers
    // created above exist.
    AddCity();
}

} // namespace Content::Scenes
