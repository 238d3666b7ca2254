#pragma once
// The process-wide pool of components keyed by template, with one shared parking object
// "PoolParent" (inactive, hidden in the hierarchy), made on first use and again whenever it has
// died. Unlike SceneObjectPool it marks nothing: a new instance is a plain InstantiateTemplate.
// The stacks live for the process (an engine reset for tests empties them). Main thread only.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/Transform.h"
#include "Quarrowe.Common.Utils/IPoolable.h"
#include "Quarrowe.Common.Utils/SceneObjectUtils.h"
#include "System/Exception.h"

namespace Quarrowe::Common::Utils {

class ObjectPool {
public:
    static constexpr const char* PoolObjectName = "PoolParent";

    ObjectPool() = delete;

    // Every call needs a template: a missing one is a NullReferenceException (a dead one a
    // MissingReferenceException). A stack entry of another component type than T fails the
    // retrieval with an InvalidCastException; dead entries are dropped.
    template <class T>
    static T* RetrieveInstanceFromPool(const Engine::Ref<Engine::Transform>& parent, const Engine::Ref<T>& templ);
    // A missing or dead instance is ignored.
    template <class T>
    static void ReturnInstanceToPool(const Engine::Ref<T>& instance, const Engine::Ref<T>& templ);
    template <class T>
    static void ReturnInstancesToPool(const std::vector<T*>& instances, const Engine::Ref<T>& templ) {
        for (T* instance : instances) ReturnInstanceToPool(Engine::Ref<T>(instance), templ);
    }
    // Every T on parent and on its descendants active in the hierarchy, depth first, parent first.
    template <class T>
    static void ReturnChildrenInstancesToPool(const Engine::Ref<Engine::Transform>& parent,
                                              const Engine::Ref<T>& templ);

    static Engine::Transform* PoolParent();
    static int StackCount(std::int32_t templateInstanceId);

private:
    using Stack = std::vector<Engine::Ref<Engine::Component>>;

    static std::unordered_map<std::int32_t, Stack>& ComponentPool();
    static Stack& GetStack(std::int32_t templateInstanceId) { return ComponentPool()[templateInstanceId]; }
    static void AssertPoolExists();
};

template <class T>
T* ObjectPool::RetrieveInstanceFromPool(const Engine::Ref<Engine::Transform>& parent, const Engine::Ref<T>& templ) {
    AssertPoolExists();
    Stack& stack = GetStack(templ->InstanceId());
    T* instance = nullptr;
    while (!stack.empty() && instance == nullptr) {
        Engine::Ref<Engine::Component> entry = std::move(stack.back());
        stack.pop_back();
        Engine::Component* live = entry.Get();
        if (live == nullptr) continue;
        instance = dynamic_cast<T*>(live);
        if (instance == nullptr) throw System::InvalidCastException();
    }
    if (instance == nullptr) return SceneObjectUtils::InstantiateTemplate(parent, templ);
    if (auto* poolable = dynamic_cast<IPoolable*>(instance)) poolable->OnRetrieveFromPool();
    instance->Transform()->SetParent(parent, true);
    instance->Transform()->SetLocalScale(Engine::Vector3::one);
    return instance;
}

template <class T>
void ObjectPool::ReturnInstanceToPool(const Engine::Ref<T>& instance, const Engine::Ref<T>& templ) {
    T* live = instance.Get();
    if (live == nullptr) return;
    AssertPoolExists();
    const std::int32_t key = templ->InstanceId();
    if (auto* poolable = dynamic_cast<IPoolable*>(live)) poolable->OnReturnToPool();
    live->Transform()->SetParent(Engine::Ref<Engine::Transform>(PoolParent()), true);
    GetStack(key).emplace_back(live);
}

template <class T>
void ObjectPool::ReturnChildrenInstancesToPool(const Engine::Ref<Engine::Transform>& parent,
                                               const Engine::Ref<T>& templ) {
    const std::vector<T*> found = parent->template GetComponentsInChildren<T>(false);
    for (T* instance : found) ReturnInstanceToPool(Engine::Ref<T>(instance), templ);
}

} // namespace Quarrowe::Common::Utils
