#include "Scripts/Game/Presentation/Screens/RemoteScreenBaseBehaviour.h"

#include "Engine/SceneManager.h"

namespace Game::Presentation::Screens {

void RemoteScreenBaseBehaviour::PreloadScreen(const RemoteScreenInitParameters& parameters) {
    if ((_load != nullptr || _failed) && _address == parameters.RemoteScreenAddress) return;
    Release();
    _address = parameters.RemoteScreenAddress;
    if (!Engine::SceneManager::IsRegistered(_address)) {
        _failed = true;
        return;
    }
    _load = Engine::SceneManager::LoadSceneAsync(_address, Engine::LoadSceneMode::Additive);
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
