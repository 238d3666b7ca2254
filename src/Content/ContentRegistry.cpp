#include "Content/ContentRegistry.h"

#include "Content/Scenes/AppScene.h"
#include "Content/Scenes/DebugScene.h"
#include "Content/Scenes/GameScene.h"
#include "Content/Scenes/GameScenes.h"
#include "Content/Scenes/StartScene.h"
#include "Content/Templates/ApplicationContext.h"
#include "Engine/SceneManager.h"
#include "Content/UIGraphAnswers.h"
#include "Engine/Templates.h"
#include "Engine/UIGraph/GraphSystem.h"

namespace Content {

void RegisterAll() {
    Engine::Templates::Register(Templates::ApplicationContextKey, &Templates::BuildApplicationContext);
    Engine::Templates::Register(Templates::InGameConsoleKey, &Templates::BuildInGameConsole);
    Engine::SceneManager::RegisterScene(AppScenePath, &Scenes::BuildAppScene);
    Engine::SceneManager::RegisterScene(DebugScenePath, &Scenes::BuildDebugScene);
    Engine::SceneManager::RegisterScene(StartScenePath, &Scenes::BuildStartScene);
    Engine::SceneManager::RegisterScene(GameScenePath, &Scenes::BuildGameScene);
    Engine::SceneManager::RegisterScene(UIScenePath, &Scenes::BuildUIScene);
    Engine::SceneManager::RegisterScene(WorldScenePath, &Scenes::BuildWorldScene);
    Engine::UIGraph::GraphSystem::SetDefaultAnswers(UIGraphDefaultAnswers());
}

} // namespace Content
