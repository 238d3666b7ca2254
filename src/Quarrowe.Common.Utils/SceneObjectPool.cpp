/*
 * Sets up the two engine objects the pool works with, one to park instances and one to run warm-up
 * routines, and stops those routines at the end.
 */
#include "Quarrowe.Common.Utils/SceneObjectPool.h"

namespace Quarrowe::Common::Utils {

SceneObjectPool::SceneObjectPool(Engine::HideFlags hideFlags) {
    Engine::SceneObject* parking = Engine::SceneObject::Create(PoolObjectName);
    parking->SetHideFlags(hideFlags);
    parking->SetActive(false);
    _poolParent = Engine::Ref<Engine::Transform>(parking->Transform());

    Engine::SceneObject* spawner = Engine::SceneObject::Create(SpawnerObjectName);
    spawner->SetHideFlags(hideFlags);
    _spawner = Engine::Ref<PoolSpawner>(spawner->AddComponent<PoolSpawner>());
}

SceneObjectPool::~SceneObjectPool() {
    // Get gives null once the spawner is gone, and then nothing is left to stop.
    if (PoolSpawner* spawner = _spawner.Get()) Engine::StopAllRoutines(spawner);
}

int SceneObjectPool::StackCount(std::int32_t templateInstanceId) const {
    // Uses find because operator[] would add an empty stack for an unknown template.
    auto it = _pool.find(templateInstanceId);
    return it == _pool.end() ? 0 : static_cast<int>(it->second.size());
}

} // namespace Quarrowe::Common::Utils
