#include "Quarrowe.Common.Automation/AutomationInternal.h"

#include <algorithm>
#include <memory>
#include <unordered_map>

#include "Engine/EngineReset.h"
#include "Engine/Ref.h"
#include "Engine/Time.h"
#include "Engine/Transform.h"
#include "Quarrowe.Common.Automation/AutomationReference.h"

namespace Quarrowe::Common::Automation {

namespace {

// A set in the order its members were added; each component once.
using ReferenceSet = std::vector<Engine::Ref<AutomationReference>>;

struct RegistryState {
    std::unordered_map<std::string, std::shared_ptr<ReferenceSet>> Registry;
    std::unordered_map<std::string, std::shared_ptr<ReferenceSet>> RegistryShortId;
    bool IsDisabled = false;
};

RegistryState& State() {
    static RegistryState state;
    static const bool resetRegistered = [] {
        Engine::RegisterResetHook("Quarrowe.Common.Automation.AutomationInternal", [] { state = RegistryState(); });
        return true;
    }();
    (void)resetRegistered;
    return state;
}

ReferenceSet* FindSet(const std::string& id) {
    RegistryState& state = State();
    if (auto it = state.Registry.find(id); it != state.Registry.end()) return it->second.get();
    if (auto it = state.RegistryShortId.find(AutomationReference::ShortIdOf(id)); it != state.RegistryShortId.end()) {
        return it->second.get();
    }
    return nullptr;
}

bool IsAcceptable(const AutomationReference* reference, bool activeOnly) {
    if (reference == nullptr || reference->Target() == nullptr) return false;
    if (!activeOnly) return true;
    return reference->IsActiveAndEnabled() || reference->DeactivationFrame() == -1 ||
           static_cast<std::int64_t>(Engine::Time::FrameCount()) - reference->DeactivationFrame() < 3;
}

bool MatchesId(const AutomationReference& reference, const std::string& id) {
    return reference.Id() == id || reference.ShortId() == id;
}

} // namespace

void AutomationInternal::Register(AutomationReference& behaviour) {
    RegistryState& state = State();
    if (state.IsDisabled || behaviour.Id().empty()) return;
    Engine::SceneObject* object = behaviour.SceneObject();
    if (object == nullptr || object->IsDestroyRequested()) return;
    ReferenceSet* set = FindSet(behaviour.Id());
    if (set == nullptr) {
        auto created = std::make_shared<ReferenceSet>();
        state.Registry[behaviour.Id()] = created;
        state.RegistryShortId[behaviour.ShortId()] = created;
        set = created.get();
    }
    const Engine::Ref<AutomationReference> member(&behaviour);
    if (std::find(set->begin(), set->end(), member) == set->end()) set->push_back(member);
}

void AutomationInternal::UnRegister(AutomationReference& behaviour) {
    if (State().IsDisabled || behaviour.Id().empty()) return;
    ReferenceSet* set = FindSet(behaviour.Id());
    if (set == nullptr) return;
    const Engine::Ref<AutomationReference> member(&behaviour);
    std::erase(*set, member);
}

bool AutomationInternal::TryGetFirstTarget(const std::string& id, Engine::SceneObject*& target, bool activeOnly) {
    target = nullptr;
    if (State().IsDisabled) return false;
    const ReferenceSet* set = FindSet(id);
    if (set == nullptr) return false;
    for (const auto& member : *set) {
        const AutomationReference* reference = member.Get();
        if (IsAcceptable(reference, activeOnly)) {
            target = reference->Target();
            return true;
        }
    }
    return false;
}

std::vector<Engine::SceneObject*> AutomationInternal::GetAllTargets(const std::string& id, bool activeOnly) {
    std::vector<Engine::SceneObject*> targets;
    if (State().IsDisabled) return targets;
    const ReferenceSet* set = FindSet(id);
    if (set == nullptr) return targets;
    for (const auto& member : *set) {
        const AutomationReference* reference = member.Get();
        if (IsAcceptable(reference, activeOnly)) targets.push_back(reference->Target());
    }
    return targets;
}

bool AutomationInternal::TryGetFirstParentWithId(const std::string& id, Engine::SceneObject* sceneObject,
                                                 Engine::SceneObject*& target) {
    target = nullptr;
    if (sceneObject == nullptr) return false;
    for (Engine::Transform* parent = sceneObject->Transform()->Parent(); parent != nullptr; parent = parent->Parent()) {
        for (const AutomationReference* reference : parent->GetComponents<AutomationReference>()) {
            if (MatchesId(*reference, id)) {
                target = parent->SceneObject();
                return true;
            }
        }
    }
    return false;
}

bool AutomationInternal::TryGetFirstChildWithId(const std::string& id, Engine::SceneObject* sceneObject,
                                                Engine::SceneObject*& target) {
    target = nullptr;
    if (sceneObject == nullptr) return false;
    for (const AutomationReference* reference : sceneObject->GetComponentsInChildren<AutomationReference>(false)) {
        if (MatchesId(*reference, id)) {
            target = reference->SceneObject();
            return true;
        }
    }
    return false;
}

void AutomationInternal::Disable() {
    RegistryState& state = State();
    if (state.IsDisabled) return;
    state.IsDisabled = true;
    state.Registry.clear();
    state.RegistryShortId.clear();
}

bool AutomationInternal::IsDisabled() { return State().IsDisabled; }

} // namespace Quarrowe::Common::Automation
