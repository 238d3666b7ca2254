#pragma once
// Owns the presentation's shared scene-object pool (its parked objects hidden in the hierarchy)
// and the pool of train vehicles, both made with the manager, the vehicle pool over the context's
// asset manager.
#include <memory>

#include "Quarrowe.Common.Utils/SceneObjectPool.h"
#include "Quarrowe.Common.Utils/TypeName.h"
#include "Scripts/Game/Presentation/Managers/ManagerBase.h"
#include "Scripts/Game/Presentation/Managers/ManagerBehaviourBase.h"
#include "Scripts/Game/Presentation/Train/ConvoyPool.h"

namespace Game::Presentation::Managers {

class PoolManager;
class PoolManagerBehaviour final : public Engine::Cloneable<PoolManagerBehaviour, ManagerBehaviourBase<PoolManager>> {};

class PoolManager final : public ManagerBase<PoolManagerBehaviour> {
public:
    QUARROWE_TYPE_NAME(PoolManager, "Game.Presentation.Managers.PoolManager");

    // In the manager list: the vehicle pool takes the context's asset manager, when one is set.
    PoolManager();
    // The asset manager may be null; it must outlive the manager.
    explicit PoolManager(Train::IVehicleAssets* assetManager);

    Quarrowe::Common::Utils::SceneObjectPool& GetSceneObjectPool() noexcept { return *_sceneObjectPool; }
    Train::ConvoyPool& GetConvoyPool() noexcept { return *_convoyPool; }

private:
    std::unique_ptr<Quarrowe::Common::Utils::SceneObjectPool> _sceneObjectPool;
    std::unique_ptr<Train::ConvoyPool> _convoyPool;
};

} // namespace Game::Presentation::Managers
