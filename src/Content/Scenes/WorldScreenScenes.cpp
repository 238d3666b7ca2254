#include "Content/Scenes/WorldScreenScenes.h"

#include "Engine/SceneManager.h"
#include "Engine/SceneObject.h"

namespace Content::Scenes {

namespace {

// Each scene holds the root its screen shows; the building, the show-room and the map's regions
// come with their own parts.
void BuildHeadquartersScene(Engine::Scene) { Engine::SceneObject::Create("Headquarters"); }
void BuildDepotScene(Engine::Scene) { Engine::SceneObject::Create("DepotShowRoom"); }
void BuildEraMapScene(Engine::Scene) { Engine::SceneObject::Create("EraMap"); }

} // namespace

std::string ScenePathOf(const std::string& sceneName) {
    return "Assets/Scenes/" + sceneName + Engine::SceneManager::SceneFileExtension;
}

void RegisterWorldScreenScenes() {
    Engine::SceneManager::RegisterScene(ScenePathOf(HeadquartersSceneName), &BuildHeadquartersScene);
    Engine::SceneManager::RegisterScene(ScenePathOf(DepotSceneName), &BuildDepotScene);
    for (const char* map : EraMapSceneNames) Engine::SceneManager::RegisterScene(ScenePathOf(map), &BuildEraMapScene);
}

} // namespace Content::Scenes
