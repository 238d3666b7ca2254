/*
 * Answers a component's questions about name, tag, transform and activity through its owner, with
 * a fallback for one that is not attached yet. A change of the enabled switch is recorded here and
 * then handed to EngineCore.
 */
#include "Engine/Component.h"

#include "Engine/EngineCore.h"
#include "Engine/SceneObject.h"
#include "Engine/Transform.h"

namespace Engine {

namespace {
const std::string& EmptyText() {
    // Static because Tag returns a reference, which must outlive the call.
    static const std::string empty;
    return empty;
}
} // namespace

// The remaining engine state keeps its defaults, so a copy starts without an owner, not awoken and
// with a disable count of 0.
Component::Component(const Component& other)
    : Object(other), _enabled(other._enabled), _requiredBaseHooks(other._requiredBaseHooks) {}

const char* Component::HookName(Hook hook) noexcept {
    switch (hook) {
    case Hook::Awake: return "Awake";
    case Hook::OnEnable: return "OnEnable";
    case Hook::Start: return "Start";
    case Hook::Update: return "Update";
    case Hook::LateUpdate: return "LateUpdate";
    case Hook::OnDisable: return "OnDisable";
    case Hook::OnDestroy: return "OnDestroy";
    }
    return "?";
}

Transform* Component::Transform() const { return _owner ? _owner->Transform() : nullptr; }

const std::string& Component::Name() const { return _owner ? _owner->Name() : Object::Name(); }

void Component::SetName(std::string name) {
    if (_owner) {
        _owner->SetName(std::move(name));
    } else {
        Object::SetName(std::move(name));
    }
}

const std::string& Component::Tag() const { return _owner ? _owner->Tag() : EmptyText(); }

bool Component::CompareTag(const std::string& tag) const { return _owner && _owner->CompareTag(tag); }

bool Component::IsActiveAndEnabled() const {
    // For components with hooks: OnEnable has run and OnDisable has not (so false in a prototype
    // and in a scene still loading).
    if (_frameHooks) return _enabledInEffect;
    return _owner != nullptr && _owner->ActiveInHierarchy();
}

std::string Component::TypeName() const { return Object::TypeName(); }

void Component::SetEnabledFlag(bool enabled) {
    // Setting the same value again neither counts as a disable nor reaches the engine.
    if (_enabled == enabled) return;
    _enabled = enabled;
    if (!enabled) ++_disables;
    // Without an owner only the flag and the count change.
    if (_owner) EngineCore::ReconcileComponent(this);
}

bool IsAliveAndActive(const Ref<Engine::SceneObject>& object) {
    const Engine::SceneObject* p = object.Get();
    return p != nullptr && p->ActiveInHierarchy();
}

// The component's own switch is not consulted: a disabled behaviour on an active object still
// gives true.
bool IsAliveAndActive(const Ref<Component>& component) {
    const Component* p = component.Get();
    return p != nullptr && p->SceneObject() != nullptr && p->SceneObject()->ActiveInHierarchy();
}

} // namespace Engine
