#include "Content/ContentRegistry.h"

#include "Content/Scenes/AppScene.h"
#include "Engine/SceneManager.h"

namespace Content {

void RegisterAll() {
    Engine::SceneManager::RegisterScene(AppScenePath, &Scenes::BuildAppScene);
}

} // namespace Content
