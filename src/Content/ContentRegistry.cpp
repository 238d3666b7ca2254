/*
 * Hands the engine the functions that build the game's templates and scenes, each under a fixed
 * key or path, so that a later lookup can find them. The builders are passed as function pointers,
 * while the sprite atlas is read from disk during the call. That read depends on the application's
 * data path, which the shipped-data function sets from its argument. A program that wants the
 * atlas from that folder therefore sets the shipped data first and registers the content second.
 */
#include "Content/ContentRegistry.h"

#include <filesystem>

#include "Content/Scenes/AppScene.h"
#include "Content/Scenes/CargoWagonTesterScene.h"
#include "Content/Scenes/DebugScene.h"
#include "Content/Scenes/GameScene.h"
#include "Content/Scenes/GameScenes.h"
#include "Content/Scenes/StartScene.h"
#include "Content/Scenes/WorldScreenScenes.h"
#include "Content/Scenes/TestDepotScene.h"
#include "Content/Scenes/TestRegionScene.h"
#include "Content/Scenes/TrainTrackTestScene.h"
#include "Content/Templates/ApplicationContext.h"
#include "Content/Templates/CollectSystem.h"
#include "Content/Templates/ItemAnimator.h"
#include "Content/Templates/GameTooltips.h"
#include "Content/Templates/SharedWidgetTemplates.h"
#include "Content/Templates/DebugTemplates.h"
#include "Content/Templates/Popups/PopupBuilders.h"
#include "Content/Templates/Popups/PopupTemplates.h"
#include "Content/Templates/HudMarkerTemplates.h"
#include "Content/Templates/Crates.h"
#include "Content/Templates/OffscreenIndicators.h"
#include "Content/Templates/RegionTrain.h"
#include "Content/Templates/CityCars.h"
#include "Content/Templates/CityTemplates.h"
#include "Content/Templates/TrainyardTrains.h"
#include "Content/Templates/FactoryBuildings.h"
#include "Content/Templates/VisualUpgradeElements.h"
#include "Content/Templates/RenderContainers.h"
#include "Content/Templates/TutorialTemplates.h"
#include "Content/Scenes/SceneAtmosphere.h"
#include "Engine/Application.h"
#include "Engine/SceneManager.h"
#include "Quarrowe.Common.Localization/LocalizationResources.h"
#include "Scripts/CV2Application/AssetCatalogSetup.h"
#include "Content/UIGraphAnswers.h"
#include "Engine/Application.h"
#include "Engine/Resources.h"
#include "Engine/SpriteAtlas.h"
#include "Engine/Templates.h"
#include "Engine/UIGraph/GraphSystem.h"
#include "Scripts/Game/Presentation/Managers/AssetManager.h"

#include <filesystem>
#include <string>

namespace Content {

namespace {

// The main sprite atlas, from the application's installed data when it holds one.
void RegisterMainSpriteAtlas() {
    // Built from the data path as it stands at this moment: with a data path of "data" the file
    // looked for is data/SpriteAtlases/MainSpriteAtlas.json. Changing the path afterwards does not
    // repeat this lookup.
    const std::string description = Engine::Application::DataPath() + "/SpriteAtlases/MainSpriteAtlas.json";
    // The overload that takes an error code answers false for a missing or unreachable path
    // instead of throwing, so an installation without the atlas registers nothing here and
    // start-up goes on.
    std::error_code error;
    if (!std::filesystem::is_regular_file(description, error)) return;
    Engine::Resources::Register(Game::Presentation::AssetManager::MainSpriteAtlasDir,
                                Engine::SpriteAtlas::LoadFromFile(description));
}

} // namespace

// Scene builders such as the boot scene's look templates up by key, so the whole registration must
// be done before a scene is loaded.
void RegisterAll() {
    Engine::Templates::Register(Templates::ApplicationContextKey, &Templates::BuildApplicationContext);
    Engine::Templates::Register(Templates::InGameConsoleKey, &Templates::BuildInGameConsole);
    Engine::Templates::Register(Templates::RegionTrainKey, &Templates::BuildRegionTrain);
    Templates::RegisterCrates();
    Templates::RegisterOffscreenIndicators();
    Templates::RegisterVisualUpgradeElements();
    Templates::RegisterTrainyardTrains();
    Templates::RegisterFactoryBuildings();
    Templates::RegisterCityCars();
    Templates::RegisterCityTemplates();
    Templates::RegisterCollectTemplates();
    Templates::RegisterItemAnimatorTemplates();
    Templates::RegisterTooltipTemplates();
    Templates::RegisterSharedWidgetTemplates();
    Templates::Popups::RegisterPopupTemplates(Scenes::PopupsFolder);
    Templates::Popups::RegisterFaderTemplates(Scenes::PopupFadersFolder);
    Templates::RegisterHudMarkerTemplates();
    Templates::RegisterDebugTemplates();
    Templates::RegisterRenderContainers();
    Templates::RegisterTutorialTemplates();
    Scenes::RegisterSceneAtmosphere();
    Engine::SceneManager::RegisterScene(AppScenePath, &Scenes::BuildAppScene);
    Engine::SceneManager::RegisterScene(DebugScenePath, &Scenes::BuildDebugScene);
    Engine::SceneManager::RegisterScene(StartScenePath, &Scenes::BuildStartScene);
    Engine::SceneManager::RegisterScene(GameScenePath, &Scenes::BuildGameScene);
    Engine::SceneManager::RegisterScene(UIScenePath, &Scenes::BuildUIScene);
    Engine::SceneManager::RegisterScene(WorldScenePath, &Scenes::BuildWorldScene);
    Scenes::RegisterWorldScreenScenes();
    Engine::SceneManager::RegisterScene(Scenes::TrainTrackTestScenePath, &Scenes::BuildTrainTrackTestScene);
    Engine::SceneManager::RegisterScene(Scenes::TestDepotScenePath, &Scenes::BuildTestDepotScene);
    Engine::SceneManager::RegisterScene(Scenes::TestRegionScenePath, &Scenes::BuildTestRegionScene);
    // Registered in every build; the builder itself returns before creating anything outside a
    // development build.
    Engine::SceneManager::RegisterScene(Scenes::CargoWagonTesterScenePath, &Scenes::BuildCargoWagonTesterScene);
    // The answers are made by this call at once, unlike the builders above, which are handed over
    // by address.
    Engine::UIGraph::GraphSystem::SetDefaultAnswers(UIGraphDefaultAnswers());
    RegisterMainSpriteAtlas();
}

// Takes the folder as given, without checking here that it exists; a wrong one shows later, for
// example as a main atlas that is not registered.
void RegisterShippedData(const std::string& dataFolder) {
    Engine::Application::SetDataPath(dataFolder);
    // The path operator adds the separator when the folder does not end in one, so "data" and
    // "data/" both give data/Localization.
    Quarrowe::Common::Localization::LocalizationResources::RegisterFolder(std::filesystem::path(dataFolder) /
                                                                          "Localization");
    CV2Application::AssetCatalogSetup::InstallHeadlessCatalogLoader();
}

} // namespace Content
