#include "Scripts/Game/Presentation/Train/ConvoyPool.h"

#include "Engine/Object.h"

namespace Game::Presentation::Train {

void ConvoyPool::Init(IAssetManager* assetManager) {
    _assetManager = assetManager;
    _vehicles.clear();
    Engine::SceneObject* parent = Engine::SceneObject::Create(PoolObjectName);
    parent->SetActive(false);
    Engine::Object::DontDestroyOnLoad(parent);
    _poolParent = Engine::Ref<Engine::Transform>(parent->Transform());
}

} // namespace Game::Presentation::Train
