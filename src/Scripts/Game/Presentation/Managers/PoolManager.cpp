/*
 * Creates both pools in the initialiser list, then passes the asset manager to the convoy pool;
 * the default constructor only looks that manager up.
 */
#include "Scripts/Game/Presentation/Managers/PoolManager.h"

#include "Scripts/Game/Presentation/Managers/AssetManager.h"
#include "Scripts/Game/Presentation/PresentationContext.h"

namespace Game::Presentation::Managers {

namespace {
// Gives null without a context, which the delegated constructor accepts.
Train::IVehicleAssets* ContextAssets() {
    PresentationContext* context = ManagerBase<>::Context();
    return context != nullptr ? context->AssetManager() : nullptr;
}
} // namespace

PoolManager::PoolManager() : PoolManager(ContextAssets()) {}

PoolManager::PoolManager(Train::IVehicleAssets* assetManager)
    : _sceneObjectPool(std::make_unique<Quarrowe::Common::Utils::SceneObjectPool>(Engine::HideFlags::HideInHierarchy)),
      _convoyPool(std::make_unique<Train::ConvoyPool>()) {
    _convoyPool->Init(assetManager);
}

} // namespace Game::Presentation::Managers
