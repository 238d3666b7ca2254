#pragma once
// A pool of UI components of type T under one parent, reused by activating and deactivating their
// objects: a pooled object is free while its object is inactive (by its own flag). When every one
// is in use the pool grows by a copy of its template object; that growth can be written to the engine
// console as a yellow debug line. Objects destroyed from outside are never handed out again.
#include <span>
#include <string>
#include <vector>

#include "Engine/ColorLog.h"
#include "Engine/Instantiate.h"
#include "Engine/Object.h"
#include "Engine/Ref.h"
#include "Engine/SceneObject.h"
#include "Engine/Transform.h"
#include "System/Exception.h"

namespace Quarrowe::Common::UxLibrary {

template <class T>
class UXLibObjectPoolManager {
public:
    // count copies of objectToCopy under parent, each inactive.
    UXLibObjectPoolManager(T& objectToCopy, Engine::Transform* parent, int count)
        : _original(&objectToCopy), _parent(parent) {
        for (int i = 0; i < count; ++i) {
            T* copy = Engine::Instantiate(&objectToCopy, _parent);
            copy->SceneObject()->SetActive(false);
            _poolObjects.emplace_back(copy);
        }
    }
    // Takes the given objects as the pool, each left inactive; later copies are made from the first
    // and placed under its parent. ArgumentException when there is no first object.
    explicit UXLibObjectPoolManager(std::span<T* const> objects) {
        if (objects.empty() || objects.front() == nullptr)
            throw System::ArgumentException("The pool needs at least one object.");
        _original = objects.front();
        _parent = objects.front()->Transform()->Parent();
        for (T* object : objects) {
            if (object == nullptr) continue;
            object->SceneObject()->SetActive(false);
            _poolObjects.emplace_back(object);
        }
    }
    explicit UXLibObjectPoolManager(const std::vector<T*>& objects)
        : UXLibObjectPoolManager(std::span<T* const>(objects.data(), objects.size())) {}

    // Returns a free object, activated. When none is free, the pool copies its template object under
    // its parent, keeps the copy from then on and returns it active.
    T* Get(bool isInstantiateLog = false) {
        for (const Engine::Ref<T>& ref : _poolObjects) {
            T* object = ref.Get();
            if (object != nullptr && !object->SceneObject()->ActiveSelf()) {
                object->SceneObject()->SetActive(true);
                return object;
            }
        }
        T* original = _original.Get();
        if (original == nullptr) throw System::InvalidOperationException("The pool's original is gone.");
        T* copy = Engine::Instantiate(original, _parent);
        _poolObjects.emplace_back(copy);
        copy->SceneObject()->SetActive(true);
        if (isInstantiateLog) {
            const Engine::Transform* parent = _parent.Get();
            Engine::ColorLog::Debug("[UXLibObjectPoolManager] Instantiate " + copy->SceneObject()->Name() +
                                    " (Parent: " + (parent != nullptr ? parent->SceneObject()->Name() : std::string()) +
                                    ")");
        }
        return copy;
    }

    // Objects the pool does not hold are ignored.
    void Return(T* object) {
        for (const Engine::Ref<T>& ref : _poolObjects) {
            if (object != nullptr && ref.Get() == object) {
                object->SceneObject()->SetActive(false);
                return;
            }
        }
    }

    void DeactivateAll() {
        for (const Engine::Ref<T>& ref : _poolObjects) {
            if (T* object = ref.Get()) object->SceneObject()->SetActive(false);
        }
    }

    void ClearAndDestroyAll() {
        for (const Engine::Ref<T>& ref : _poolObjects) {
            if (T* object = ref.Get()) Engine::Object::Destroy(object->SceneObject());
        }
        _poolObjects.clear();
    }

    int Count() const noexcept { return static_cast<int>(_poolObjects.size()); }
    const std::vector<Engine::Ref<T>>& PoolObjects() const noexcept { return _poolObjects; }

private:
    Engine::Ref<T> _original;
    Engine::Ref<Engine::Transform> _parent;
    std::vector<Engine::Ref<T>> _poolObjects;
};

} // namespace Quarrowe::Common::UxLibrary
