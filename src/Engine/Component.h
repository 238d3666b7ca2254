#pragma once
// Components: the parts attached to one scene object, and the hooks the engine calls on them.
//
// Hooks (all on the main thread, each exception logged and the frame going on):
// - Awake once, when the owner is first active in the hierarchy of a loaded scene: inside the
//   creating call (AddComponent, Instantiate) for an active object, at first activation otherwise.
//   A copy's Awake runs once the whole copy exists, before Instantiate returns.
// - OnEnable / OnDisable synchronously inside an effective change of "active and enabled"
//   (SetActive, SetEnabled, SetParent, a scene finishing its load), only on an effective change.
// - Start once, in the frame phase after the component was first enabled, before its first Update.
// - Update / LateUpdate each frame for started components that are enabled on active objects.
// - OnDestroy at the end of the frame of Destroy, only where Awake ran, after OnDisable.
// - OnApplicationFocus / OnApplicationPause / OnApplicationQuit at the start of the frame after
//   they were signalled, for every enabled component on an active object, in creation order.
// Prototypes (templates) are inert: no hook runs on them.
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "Engine/Object.h"
#include "Engine/Ref.h"

namespace Engine {

class SceneObject;
class Transform;
class ReferenceMap;

class Component : public Object {
public:
    // The owner; set from the moment the component is attached.
    Engine::SceneObject* SceneObject() const noexcept { return _owner; }
    Engine::Transform* Transform() const;

    // A component's name is its owner's.
    const std::string& Name() const override;
    void SetName(std::string name) override;
    const std::string& Tag() const;
    bool CompareTag(const std::string& tag) const;

    // False only for a disabled behaviour (see Behaviour).
    bool EnabledFlag() const noexcept { return _enabled; }
    // How often the switch went off: routines end at a disable even when it is switched back on
    // before they are looked at again.
    std::uint32_t DisableCount() const noexcept { return _disables; }
    // Enabled (for a behaviour) on an object active in the hierarchy of a loaded scene: true from
    // just before OnEnable to just before OnDisable.
    bool IsActiveAndEnabled() const;

    // Queries on the owner (see SceneObject).
    template <class T>
    T* GetComponent() const;
    template <class T>
    bool TryGetComponent(T*& component) const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInParent(bool includeInactive = false) const;

    // A new, unattached copy with the same field values; engine state (owner, hooks run) is not
    // copied. Cloneable<T> provides it from T's copy constructor.
    virtual std::unique_ptr<Component> Clone() const = 0;
    // After a copy: rewrites each handle field that points into the copied tree to the copy, one
    // line per field (`map(_target);`). Handles to objects outside the tree stay.
    virtual void RemapReferences(const ReferenceMap& map) { (void)map; }

    std::string TypeName() const override;

protected:
    Component() = default;
    Component(const Component& other);

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool hasFocus) { (void)hasFocus; }
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationQuit() {}

    // Behaviour's switch; changes run OnEnable/OnDisable when the owner is live.
    void SetEnabledFlag(bool enabled);

    // For a base class whose hook must run even when a subclass overrides it: it calls
    // RequireBaseHook in its constructor and BaseHookRan in that hook; in debug builds the engine
    // logs an error for each call of an override that skipped it.
    enum class Hook : std::uint16_t {
        Awake = 1,
        OnEnable = 2,
        Start = 4,
        Update = 8,
        LateUpdate = 16,
        OnDisable = 32,
        OnDestroy = 64,
    };
    static const char* HookName(Hook hook) noexcept;
    // The per-frame hooks (Update, LateUpdate bits) the object's class overrides: the frame walks
    // only those. Every one unless the class tells through Cloneable.
    virtual std::uint16_t OverriddenFrameHooks() const noexcept {
        return static_cast<std::uint16_t>(static_cast<std::uint16_t>(Hook::Update) |
                                          static_cast<std::uint16_t>(Hook::LateUpdate));
    }
    void RequireBaseHook(Hook hook) noexcept {
        _requiredBaseHooks = static_cast<std::uint16_t>(_requiredBaseHooks | static_cast<std::uint16_t>(hook));
    }
    void BaseHookRan(Hook hook) noexcept {
        _ranBaseHooks = static_cast<std::uint16_t>(_ranBaseHooks | static_cast<std::uint16_t>(hook));
    }

private:
    friend class EngineCore;
    friend class Engine::SceneObject;

    Engine::SceneObject* _owner = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _enabledInEffect = false;
    bool _started = false;
    bool _destroyed = false;
    bool _frameHooks = true;
    std::uint16_t _requiredBaseHooks = 0;
    std::uint16_t _ranBaseHooks = 0;
    std::uint32_t _disables = 0;
};

// A component that can be enabled and disabled.
class Behaviour : public Component {
public:
    bool Enabled() const noexcept { return EnabledFlag(); }
    void SetEnabled(bool enabled) { SetEnabledFlag(enabled); }

protected:
    Behaviour() = default;
    Behaviour(const Behaviour&) = default;
};

// Gives a component type its Clone from its copy constructor:
//   class Spinner : public Engine::Cloneable<Spinner> { ... };
//   class FastSpinner : public Engine::Cloneable<FastSpinner, Spinner> { ... };
template <class Derived, class Base = Behaviour>
class Cloneable : public Base {
public:
    using Base::Base;
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }

protected:
    std::uint16_t OverriddenFrameHooks() const noexcept override {
        constexpr auto update = static_cast<std::uint16_t>(Component::Hook::Update);
        constexpr auto lateUpdate = static_cast<std::uint16_t>(Component::Hook::LateUpdate);
        // A class below Derived may override what Derived does not.
        if (typeid(*this) != typeid(Derived)) return static_cast<std::uint16_t>(update | lateUpdate);
        // From here, a hook Derived and its bases leave alone names Component's own (protected)
        // member. An override found instead, or one that cannot be named from here (declared
        // private or protected in Derived, or hidden by another signature), counts as overriding.
        constexpr bool inheritsUpdate =
            requires { requires std::is_same_v<decltype(&Derived::Update), void (Component::*)()>; };
        constexpr bool inheritsLateUpdate =
            requires { requires std::is_same_v<decltype(&Derived::LateUpdate), void (Component::*)()>; };
        return static_cast<std::uint16_t>((inheritsUpdate ? 0 : update) | (inheritsLateUpdate ? 0 : lateUpdate));
    }
};

// From the objects of a copied tree (scene objects and components) to their copies.
class ReferenceMap {
public:
    // The copy of an object of the copied tree, or nullptr for an object outside it.
    Object* CopyOf(const Object* original) const {
        auto it = _copies.find(original);
        return it == _copies.end() ? nullptr : it->second;
    }

    template <class T>
    void operator()(Ref<T>& ref) const {
        T* target = ref.Get();
        if (target == nullptr) return;
        const Object* original = nullptr;
        if constexpr (std::is_base_of_v<Object, T>) {
            original = target;
        } else {
            original = dynamic_cast<const Object*>(target);
        }
        if (Object* copy = CopyOf(original)) ref = Ref<T>(dynamic_cast<T*>(copy));
    }
    template <class T>
    void operator()(std::vector<Ref<T>>& refs) const {
        for (auto& ref : refs) (*this)(ref);
    }

    void Add(const Object* original, Object* copy) { _copies[original] = copy; }

private:
    std::unordered_map<const Object*, Object*> _copies;
};

// Alive (not yet gone) and active in the hierarchy: for a scene object, itself; for a component,
// its owner; false when gone or inactive.
bool IsAliveAndActive(const Ref<Engine::SceneObject>& object);
bool IsAliveAndActive(const Ref<Component>& component);

} // namespace Engine

#include "Engine/SceneObject.h"
