/*
 * Loads one scene at a time and tracks it through the address, the load and the failure flag.
 * PreloadScreen sets these, the progress and result queries read them, and Release, reached from
 * Hide or a change of address, clears them. A finished load reports through PreloadCompleted
 * before its scene may become the active one.
 */
#include "Scripts/Game/Presentation/Screens/RemoteScreenBaseBehaviour.h"

#include "Engine/SceneManager.h"

namespace Game::Presentation::Screens {

void RemoteScreenBaseBehaviour::PreloadScreen(const RemoteScreenInitParameters& parameters) {
    // A failed address also counts as handled: asking for it again neither retries nor reports
    // until Hide or another address has cleared the state.
    if ((_load != nullptr || _failed) && _address == parameters.RemoteScreenAddress) return;
    Release();
    _address = parameters.RemoteScreenAddress;
    if (!Engine::SceneManager::IsRegistered(_address)) {
        _failed = true;
        PreloadCompleted(false);
        return;
    }
    _load = Engine::SceneManager::LoadSceneAsync(_address, Engine::LoadSceneMode::Additive);
    if (_load->HasFailed()) {
        PreloadCompleted(false);
        return;
    }
    // The screen may go before its load ends; the load then reaches nobody.
    _load->OnCompleted(Engine::AsyncOperation::CompletedHandler::FromCallable(
        [self = Engine::Ref<RemoteScreenBaseBehaviour>(this), load = std::weak_ptr<Engine::AsyncOperation>(_load)](
                  Engine::AsyncOperation&) {
            RemoteScreenBaseBehaviour* screen = self.Get();
            // Only the load still held counts: after Release, or once another address has replaced
            // this one, the earlier load's completion ends here and leaves the active scene alone.
            if (screen == nullptr || screen->_load == nullptr || screen->_load != load.lock()) return;
            screen->PreloadCompleted(true);
            if (!screen->_activateSceneOnLoad) return;
            Engine::Scene scene = Engine::SceneManager::GetSceneByName(screen->_address);
            // The address may be a scene's path instead of its name, so the path is tried when the
            // name finds nothing.
            if (!scene.IsValid()) scene = Engine::SceneManager::GetSceneByPath(screen->_address);
            if (scene.IsLoaded()) Engine::SceneManager::SetActiveScene(scene);
        }));
}

bool RemoteScreenBaseBehaviour::PreloadFailed() const { return _failed || (_load != nullptr && _load->HasFailed()); }

float RemoteScreenBaseBehaviour::PreloadingProgress() const {
    if (_load == nullptr) return 0.0F;
    return _load->IsDone() ? 1.0F : _load->Progress();
}

bool RemoteScreenBaseBehaviour::IsPreloaded() const {
    return _load != nullptr && _load->IsDone() && !_load->HasFailed();
}

void RemoteScreenBaseBehaviour::Hide() { Release(); }

void RemoteScreenBaseBehaviour::Release() {
    if (_load != nullptr && _load->IsDone() && !_load->HasFailed() && Engine::SceneManager::IsSceneLoaded(_address)) {
        Engine::SceneManager::UnloadSceneAsync(_address);
    }
    _load.reset();
    _failed = false;
    _address.clear();
}

} // namespace Game::Presentation::Screens
