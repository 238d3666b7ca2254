#pragma once
// A pool of scene objects keyed by template. Parked instances sit under the inactive parking
// object "[SceneObjectPool]"; the pool never changes an instance's own active flag or name, so
// moving one back under a live parent shows it again. Stacks are last in, first out, grow with
// every return and shrink only by retrieval; dead entries and entries of another component type
// are dropped when they come up. The pool does not notice an instance returned twice.
//
// T is the component type the caller passes for the template and receives for the instance.
// Main thread only.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Instantiate.h"
#include "Engine/ListPool.h"
#include "Engine/Object.h"
#include "Engine/Ref.h"
#include "Engine/Routine.h"
#include "Engine/SceneObject.h"
#include "Engine/Transform.h"
#include "Quarrowe.Common.Utils/IPoolSpawnable.h"
#include "Quarrowe.Common.Utils/IPoolable.h"
#include "Quarrowe.Common.Utils/PoolIgnoreMarker.h"
#include "Quarrowe.Common.Utils/PoolInstanceBehaviour.h"
#include "Quarrowe.Common.Utils/PoolSpawner.h"
#include "Quarrowe.Common.Utils/SceneObjectUtils.h"

namespace Quarrowe::Common::Utils {

class SceneObjectPool {
public:
    static constexpr const char* PoolObjectName = "[SceneObjectPool]";
    static constexpr const char* SpawnerObjectName = "[SceneObjectPoolSpawner]";

    // Makes the parking object (inactive) and the spawner object (active) in the active scene,
    // both with hideFlags.
    explicit SceneObjectPool(Engine::HideFlags hideFlags);
    // Ends the spawner's routines, which refer to this pool. The parking and spawner objects
    // stay with their scene.
    ~SceneObjectPool();
    SceneObjectPool(const SceneObjectPool&) = delete;
    SceneObjectPool& operator=(const SceneObjectPool&) = delete;

    // Makes sure at least amount instances are parked: the missing ones at once, or with
    // asyncSpawn one per frame, the first inside this call. Only parked instances count.
    template <class T>
    void EnsureInstances(const Engine::Ref<T>& templ, int amount, bool asyncSpawn);

    // A parked or new instance under parent (local scale (1, 1, 1)); null for a missing or dead
    // template.
    template <class T>
    T* Retrieve(const Engine::Ref<T>& templ, const Engine::Ref<Engine::Transform>& parent);

    // Parks the instance on the template's stack; nothing when either is missing or dead.
    template <class T>
    void Return(const Engine::Ref<T>& instance, const Engine::Ref<T>& templ);
    // Parks every instance in order; nothing for a missing or dead template. Every entry must be
    // present and live (NullReferenceException or MissingReferenceException otherwise).
    template <class T>
    void Return(const std::vector<T*>& instances, const Engine::Ref<T>& templ);

    // Parks the direct children of parent made from this template. Children made by another
    // template or marked with PoolIgnoreMarker stay; other children with a T are destroyed.
    template <class T>
    void ReturnChildren(const Engine::Ref<T>& templ, const Engine::Ref<Engine::Transform>& parent);

    const Engine::Ref<Engine::Transform>& PoolParent() const noexcept { return _poolParent; }
    const Engine::Ref<PoolSpawner>& Spawner() const noexcept { return _spawner; }
    // Entries on the template's stack, dead ones included; 0 for a template never used.
    int StackCount(std::int32_t templateInstanceId) const;

private:
    using Stack = std::vector<Engine::Ref<Engine::Component>>;

    Stack& GetStack(std::int32_t templateInstanceId) { return _pool[templateInstanceId]; }

    template <class T>
    T* CreateInstance(const Engine::Ref<T>& templ, const Engine::Ref<Engine::Transform>& parent);
    template <class T>
    Engine::Routine EnsureInstancesAsync(Engine::Ref<T> templ, int amount);
    template <class T>
    void GetChildrenInstances(const Engine::Ref<T>& templ, const Engine::Ref<Engine::Transform>& parent,
                              std::vector<T*>& children);
    template <class T>
    void Park(T* instance, Stack& stack);

    std::unordered_map<std::int32_t, Stack> _pool;
    Engine::Ref<Engine::Transform> _poolParent;
    Engine::Ref<PoolSpawner> _spawner;
};

template <class T>
T* SceneObjectPool::CreateInstance(const Engine::Ref<T>& templ, const Engine::Ref<Engine::Transform>& parent) {
    T* source = templ.Get();
    if (source == nullptr) return nullptr;
    T* instance = parent ? Engine::Instantiate(source, parent) : Engine::Instantiate(source);
    instance->SceneObject()->template AddComponent<PoolInstanceBehaviour>()->SetTemplateInstanceId(
        source->InstanceId());
    if (auto* spawnable = dynamic_cast<IPoolSpawnable*>(instance)) spawnable->OnSpawned();
    return instance;
}

template <class T>
void SceneObjectPool::EnsureInstances(const Engine::Ref<T>& templ, int amount, bool asyncSpawn) {
    if (amount < 1 || !templ) return;
    if (asyncSpawn) {
        Engine::StartRoutine(_spawner.operator->(), EnsureInstancesAsync(templ, amount));
        return;
    }
    Stack& stack = GetStack(templ->InstanceId());
    for (auto missing = amount - static_cast<int>(stack.size()); missing > 0; --missing) {
        T* instance = CreateInstance(templ, _poolParent);
        if (instance == nullptr) return;
        stack.emplace_back(instance);
    }
}

template <class T>
Engine::Routine SceneObjectPool::EnsureInstancesAsync(Engine::Ref<T> templ, int amount) {
    const std::int32_t key = templ ? templ->InstanceId() : 0;
    int i = static_cast<int>(GetStack(key).size());
    while (i < amount) {
        // A template that died meanwhile ends the warm-up instead of parking nothing.
        T* instance = CreateInstance(templ, _poolParent);
        if (instance == nullptr) co_return;
        GetStack(key).emplace_back(instance);
        co_await Engine::WaitForNextFrame{};
        ++i;
    }
}

template <class T>
T* SceneObjectPool::Retrieve(const Engine::Ref<T>& templ, const Engine::Ref<Engine::Transform>& parent) {
    if (!templ) return nullptr;
    Stack& stack = GetStack(templ->InstanceId());
    T* instance = nullptr;
    while (!stack.empty() && instance == nullptr) {
        Engine::Ref<Engine::Component> entry = std::move(stack.back());
        stack.pop_back();
        instance = dynamic_cast<T*>(entry.Get());
    }
    if (instance == nullptr) instance = CreateInstance(templ, Engine::Ref<Engine::Transform>());
    if (auto* poolable = dynamic_cast<IPoolable*>(instance)) poolable->OnRetrieveFromPool();
    Engine::Transform* transform = instance->Transform();
    transform->SetParent(parent, true);
    transform->SetLocalScale(Engine::Vector3::one);
    return instance;
}

template <class T>
void SceneObjectPool::Park(T* instance, Stack& stack) {
    if (auto* poolable = dynamic_cast<IPoolable*>(instance)) poolable->OnReturnToPool();
    instance->Transform()->SetParent(_poolParent, true);
    stack.emplace_back(instance);
}

template <class T>
void SceneObjectPool::Return(const Engine::Ref<T>& instance, const Engine::Ref<T>& templ) {
    if (!templ || !instance) return;
    Park(instance.Get(), GetStack(templ->InstanceId()));
}

template <class T>
void SceneObjectPool::Return(const std::vector<T*>& instances, const Engine::Ref<T>& templ) {
    if (!templ) return;
    Stack& stack = GetStack(templ->InstanceId());
    for (T* entry : instances) {
        // Checked through a handle, which throws for a null or dead entry.
        const Engine::Ref<T> instance(entry);
        Park(&*instance, stack);
    }
}

template <class T>
void SceneObjectPool::GetChildrenInstances(const Engine::Ref<T>& templ, const Engine::Ref<Engine::Transform>& parent,
                                           std::vector<T*>& children) {
    SceneObjectUtils::GetDirectChildren<T>(Engine::Ref<Engine::Component>(parent.Get()), children);
    const std::int32_t templateId = templ->InstanceId();
    Engine::Transform* parentTransform = parent.Get();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < children.size(); ++i) {
        T* child = children[i];
        Engine::SceneObject* object = child->SceneObject();
        if (child->Transform() == parentTransform || object->template GetComponent<PoolIgnoreMarker>() != nullptr) {
            continue;
        }
        if (auto* marker = object->template GetComponent<PoolInstanceBehaviour>()) {
            if (marker->TemplateInstanceId() == templateId) children[kept++] = child;
            continue;
        }
        child->Transform()->SetParent(_poolParent, true);
        Engine::Object::Destroy(object);
    }
    children.resize(kept);
}

template <class T>
void SceneObjectPool::ReturnChildren(const Engine::Ref<T>& templ, const Engine::Ref<Engine::Transform>& parent) {
    if (!templ || !parent) return;
    typename Engine::ListPool<T*>::Scoped children;
    GetChildrenInstances(templ, parent, *children);
    Return(*children, templ);
}

} // namespace Quarrowe::Common::Utils
