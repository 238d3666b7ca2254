#pragma once
// The engine's game object: an active flag, a layer, a tag, a transform and components in the
// order they were added. The engine owns it; Create returns a pointer valid within the frame and
// the caller keeps a Ref across frames.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Object.h"
#include "Engine/Ref.h"
#include "Engine/Scene.h"
#include "System/Exception.h"

namespace Engine {

class Transform;

class SceneObject final : public Object {
public:
    static constexpr const char* DefaultName = "New Object";

    // A new active root in the active scene (or the scene of an open SceneBuildScope).
    static SceneObject* Create(std::string name = DefaultName);
    // A new active child; a missing or dead parent makes it a root. A child of a prototype is part
    // of the prototype (inert).
    static SceneObject* Create(std::string name, const Ref<Engine::Transform>& parent);
    // A new active root in the given scene (valid, not the kept-across-loads one for a builder).
    static SceneObject* Create(std::string name, Engine::Scene scene);
    // A new prototype root: outside every scene and inert (no hook runs on it or its children, no
    // query finds it), copied with Instantiate. Templates are made this way.
    static SceneObject* CreatePrototype(std::string name = DefaultName);

    ~SceneObject() override;

    bool ActiveSelf() const noexcept { return _activeSelf; }
    // Active itself and every ancestor active (from the flags alone, also for prototypes).
    bool ActiveInHierarchy() const noexcept;
    // Runs Awake/OnEnable/OnDisable inside the call when active-in-hierarchy changes.
    void SetActive(bool active);

    int Layer() const noexcept { return _layer; }
    // 0..31; another value is logged and ignored.
    void SetLayer(int layer);
    void SetLayerRecursively(int layer);
    // The layer index of a single-bit layer mask (log2); -1 for 0.
    static int LayerFromMask(std::uint32_t mask) noexcept;

    const std::string& Tag() const noexcept { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(const std::string& tag) const noexcept { return _tag == tag; }

    Engine::Transform* Transform() const noexcept { return _transform; }
    // The scene of the object's root; invalid for a prototype.
    Engine::Scene Scene() const;
    bool IsPrototype() const noexcept;
    // Moves a root to another scene (valid and not the kept-across-loads one; use
    // DontDestroyOnLoad for that). Hooks follow when the move changes whether the object is live.
    void MoveToScene(Engine::Scene scene);

    // Counts how often the object went from live (active in a loaded scene) to not live; routines
    // started on it stop when it changes.
    std::uint32_t DeactivationCount() const noexcept { return _deactivations; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "AddComponent takes a component type");
        static_assert(!std::is_base_of_v<Engine::Transform, T>, "every scene object already has its transform");
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }
    // The first component that is a T (a component type or an interface), in the order added.
    template <class T>
    T* GetComponent() const {
        for (const auto& c : _components) {
            if (T* t = dynamic_cast<T*>(c.get())) return t;
        }
        return nullptr;
    }
    template <class T>
    bool TryGetComponent(T*& component) const {
        component = GetComponent<T>();
        return component != nullptr;
    }
    template <class T, class... Args>
    T* GetOrAddComponent(Args&&... args) {
        if (T* existing = GetComponent<T>()) return existing;
        return AddComponent<T>(std::forward<Args>(args)...);
    }
    // Calls visit on each component that is a T, in the order added, without allocating; visit
    // must not add or remove components of this object.
    template <class T, class Visit>
    void ForEachComponent(Visit&& visit) const {
        for (const auto& c : _components) {
            if (T* t = dynamic_cast<T*>(c.get())) visit(t);
        }
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& c : _components) {
            if (T* t = dynamic_cast<T*>(c.get())) found.push_back(t);
        }
        return found;
    }
    // Depth first, an object before its children, siblings in order; this object first. Without
    // includeInactive, objects inactive in the hierarchy (and their children) are skipped.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        WalkChildren(includeInactive, [&](Component* c) {
            found = dynamic_cast<T*>(c);
            return found != nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        WalkChildren(includeInactive, [&](Component* c) {
            if (T* t = dynamic_cast<T*>(c)) found.push_back(t);
            return false;
        });
        return found;
    }
    // This object, then its parent and so on up to the root. Without includeInactive, objects
    // inactive in the hierarchy are skipped.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        T* found = nullptr;
        WalkParents(includeInactive, [&](Component* c) {
            found = dynamic_cast<T*>(c);
            return found != nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInParent(bool includeInactive = false) const {
        std::vector<T*> found;
        WalkParents(includeInactive, [&](Component* c) {
            if (T* t = dynamic_cast<T*>(c)) found.push_back(t);
            return false;
        });
        return found;
    }
    // Every component, the transform first, in the order added.
    std::vector<Component*> GetAllComponents() const;
    std::size_t ComponentCount() const noexcept { return _components.size(); }

    // The first active object of the loaded scenes with this name, in creation order; or a path
    // "Root/Child/Grandchild" from an active root. Nullptr when there is none.
    static SceneObject* Find(const std::string& name);
    static SceneObject* FindWithTag(const std::string& tag);

    std::string TypeName() const override { return "SceneObject"; }

private:
    friend class EngineCore;
    friend class Engine::Transform;

    explicit SceneObject(std::string name);
    // A copy made by Instantiate: flags and name, no components, no children.
    SceneObject(const SceneObject& other);

    void Attach(std::unique_ptr<Component> component);
    // Stops when visit returns true.
    void WalkChildren(bool includeInactive, const std::function<bool(Component*)>& visit) const;
    void WalkParents(bool includeInactive, const std::function<bool(Component*)>& visit) const;

    bool _activeSelf = true;
    // The last active-in-hierarchy answer and the activation version it was found at (0: none).
    mutable bool _activeInHierarchy = false;
    mutable std::uint64_t _activeCheckedAt = 0;
    bool _prototype = false; // set on a prototype root only
    int _layer = 0;
    std::string _tag = "Untagged";
    int _sceneHandle = 0; // meaningful on roots only
    std::uint32_t _deactivations = 0;
    bool _hooksLive = false; // whether the hooks last saw this object live
    Engine::Transform* _transform = nullptr;
    std::vector<std::unique_ptr<Component>> _components;
};

template <class T>
T* Component::GetComponent() const {
    return _owner ? _owner->GetComponent<T>() : nullptr;
}
template <class T>
bool Component::TryGetComponent(T*& component) const {
    component = GetComponent<T>();
    return component != nullptr;
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return _owner ? _owner->GetComponents<T>() : std::vector<T*>{};
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return _owner ? _owner->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return _owner ? _owner->GetComponentsInChildren<T>(includeInactive) : std::vector<T*>{};
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return _owner ? _owner->GetComponentInParent<T>(includeInactive) : nullptr;
}
template <class T>
std::vector<T*> Component::GetComponentsInParent(bool includeInactive) const {
    return _owner ? _owner->GetComponentsInParent<T>(includeInactive) : std::vector<T*>{};
}

} // namespace Engine
