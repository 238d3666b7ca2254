/*
 * Swaps the loaded game scenes for a test scene and makes that scene active once the engine
 * reports it loaded. LoadScene subscribes to the global SceneLoaded event, and OnSceneLoaded or
 * OnDestroy removes the subscription. The _waiting flag records whether it is in place.
 */
#include "Scripts/Game/Debug/DebugScenes.h"

#include "Quarrowe.Common.Popups/FloatingNotificationTextProvider.h"
#include "Quarrowe.Common.Popups/PopupManager.h"
#include "Scripts/Game/Debug/DeveloperTools.h"
#include "Scripts/Game/Presentation/Managers/ActionQueue.h"

namespace Game::Debug {

void DebugScenes::LoadScene(const std::string& sceneName) {
    if (!DeveloperTools::Allowed("The test scenes")) return;
    Quarrowe::Common::Popups::PopupManager::Instance().CloseAll(false);
    if (auto* context = Context()) {
        if (auto* queue = context->GetManager<Presentation::Managers::ActionQueue>()) queue->Clear();
    }
    for (const char* name : ReplacedScenes) {
        if (Engine::SceneManager::GetSceneByName(name).IsLoaded()) Engine::SceneManager::UnloadSceneAsync(name);
    }
    // A second call before the first load has finished must not subscribe again, or the handler
    // would be added twice.
    if (!_waiting) {
        Engine::SceneManager::SceneLoaded() += LoadedHandler::Bind<&DebugScenes::OnSceneLoaded>(this);
        _waiting = true;
    }
    Engine::SceneManager::LoadScene(sceneName, Engine::LoadSceneMode::Additive);
}

void DebugScenes::OnSceneLoaded(Engine::Scene scene, Engine::LoadSceneMode) {
    Engine::SceneManager::SceneLoaded() -= LoadedHandler::Bind<&DebugScenes::OnSceneLoaded>(this);
    _waiting = false;
    // Activation waits for this event because a scene can become active only after it has loaded.
    if (scene.IsLoaded()) Engine::SceneManager::SetActiveScene(scene);
}

void DebugScenes::OnDestroy() {
    // The event outlives this component, so a pending handler must be removed or it would be
    // called on a destroyed object.
    if (_waiting) Engine::SceneManager::SceneLoaded() -= LoadedHandler::Bind<&DebugScenes::OnSceneLoaded>(this);
    _waiting = false;
}

void DebugScenes::ShowInaccessibleError() {
    Quarrowe::Common::Popups::FloatingNotificationTextProvider::ShowText("This can only be used in editor!", 2.0F);
}

} // namespace Game::Debug
