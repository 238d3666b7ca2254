#include "Scripts/Game/Presentation/Screens/SingleSceneWorldScreenBehaviour.h"

#include "Engine/SceneManager.h"

namespace Game::Presentation::Screens {

Engine::Routine SingleSceneWorldScreenBehaviour::Load(ScreenDetail initParams) {
    if (!AdditiveSceneName.empty() && !Engine::SceneManager::IsSceneLoaded(AdditiveSceneName)) {
        Engine::SceneManager::LoadSceneAsync(AdditiveSceneName, Engine::LoadSceneMode::Additive);
    }
    co_await ScreenBaseBehaviour::Load(std::move(initParams));
}

void SingleSceneWorldScreenBehaviour::Hide() {
    if (!AdditiveSceneName.empty() && Engine::SceneManager::IsSceneLoaded(AdditiveSceneName)) {
        Engine::SceneManager::UnloadSceneAsync(AdditiveSceneName);
    }
}

} // namespace Game::Presentation::Screens
