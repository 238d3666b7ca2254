/*
 * Keeps the enabled event systems and raycasters in lists owned by the runtime, and drives the UI
 * input of a frame from them. ProcessEventSystem ticks the system at the front of its list; the
 * tick updates the input modules on its object, settles which one is current and lets that one
 * process the frame. RaycastAll gathers the hits of the active raycasters and sorts them front
 * first. Components join and leave the lists in OnEnable and OnDisable, so the raw pointers held
 * there depend on those hooks.
 */
#include "Engine/UI/EventSystem.h"

#include <algorithm>
#include <vector>

#include "Engine/Runtime.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/BaseInputModule.h"
#include "Engine/UI/BaseRaycaster.h"

namespace Engine {

// Enabled event systems in enable order. A system leaves the list in OnDisable, which also runs
// before its destruction; the engine's reset frees objects without hooks, and the new runtime
// starts with an empty list.
struct EventSystemList {
    std::vector<EventSystem*> enabled;
    std::vector<BaseRaycaster*> raycasters;
};

template <>
RuntimeModule<EventSystemList> CreateRuntimeModule<EventSystemList>() {
    return {new EventSystemList, [](EventSystemList* list) { delete list; }};
}

EventSystem* EventSystem::Current() {
    Runtime* runtime = Runtime::Current();
    if (runtime == nullptr) return nullptr;
    const std::vector<EventSystem*>& systems = runtime->EventSystems().enabled;
    // The front is the one enabled longest; when it is disabled the next in line becomes current.
    return systems.empty() ? nullptr : systems.front();
}

void EventSystem::SetSelectedGameObject(const Ref<Engine::SceneObject>& selected) {
    if (_currentSelected.Get() == selected.Get()) return;
    _currentSelected = selected;
}

namespace {

// The module list of a tick keeps its storage from tick to tick, so a frame allocates nothing
// here. A nested tick finds the spare taken and uses storage of its own.
thread_local std::vector<Ref<BaseInputModule>> SpareModules;

struct ModuleList {
    std::vector<Ref<BaseInputModule>> modules = std::move(SpareModules);
    ModuleList() { modules.clear(); }
    ~ModuleList() {
        modules.clear();
        // A nested tick may have handed its storage back first; the larger of the two is kept.
        if (modules.capacity() > SpareModules.capacity()) SpareModules = std::move(modules);
    }
    ModuleList(const ModuleList&) = delete;
    ModuleList& operator=(const ModuleList&) = delete;
};

} // namespace

void EventSystem::Tick() {
    ModuleList list;
    std::vector<Ref<BaseInputModule>>& modules = list.modules;
    if (Engine::SceneObject* owner = SceneObject()) {
        // Held as Refs because updating one module may destroy another; each is looked up again
        // before use.
        owner->ForEachComponent<BaseInputModule>([&](BaseInputModule* module) { modules.emplace_back(module); });
    }
    for (const auto& module : modules) {
        if (BaseInputModule* live = module.Get(); live != nullptr && live->IsActiveAndEnabled()) live->UpdateModule();
    }
    BaseInputModule* current = _currentInputModule.Get();
    if (current != nullptr && !current->IsActiveAndEnabled()) {
        // Done before the search below, so a disabled module is deactivated even if no other takes
        // over.
        current->DeactivateModule();
        _currentInputModule = nullptr;
        current = nullptr;
    }
    for (const auto& module : modules) {
        BaseInputModule* candidate = module.Get();
        if (candidate == nullptr || !candidate->IsActiveAndEnabled() || !candidate->IsModuleSupported()) continue;
        if (candidate != current && candidate->ShouldActivateModule()) {
            if (current != nullptr) current->DeactivateModule();
            // Set before activation, so code run by ActivateModule already finds the new module as
            // current.
            _currentInputModule = candidate;
            candidate->ActivateModule();
            current = candidate;
        }
        break;
    }
    if (current != nullptr) current->Process();
}

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
    results.clear();
    // ActiveRaycasters returns a list of its own, so a raycaster enabled or disabled during this
    // loop does not disturb the iteration.
    for (BaseRaycaster* raycaster : ActiveRaycasters()) raycaster->Raycast(eventData, results);
    std::stable_sort(results.begin(), results.end(), [](const RaycastResult& a, const RaycastResult& b) {
        // Order 1 with depth 0 comes before order 0 with depth 9; at equal order and depth,
        // distance 2 comes before 5.
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
        if (a.depth != b.depth) return a.depth > b.depth;
        return a.distance < b.distance;
    });
    // Numbered after the sort, since the positions are only final then.
    for (std::size_t i = 0; i < results.size(); ++i) results[i].index = static_cast<int>(i);
}

std::vector<BaseRaycaster*> ActiveRaycasters() {
    Runtime* runtime = Runtime::Current();
    if (runtime == nullptr) return {};
    std::vector<BaseRaycaster*> active;
    for (BaseRaycaster* raycaster : runtime->EventSystems().raycasters) {
        if (raycaster->IsActiveAndEnabled()) active.push_back(raycaster);
    }
    return active;
}

void BaseRaycaster::OnEnable() {
    std::vector<BaseRaycaster*>& list = Runtime::Get().EventSystems().raycasters;
    // Keeps a raycaster listed once when it is enabled again, as a second entry would report its
    // hits twice.
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
}

void BaseRaycaster::OnDisable() {
    Runtime* runtime = Runtime::Current();
    if (runtime == nullptr) return;
    std::vector<BaseRaycaster*>& list = runtime->EventSystems().raycasters;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

void ProcessEventSystem() {
    if (EventSystem* current = EventSystem::Current()) current->Tick();
}

void EventSystem::OnEnable() {
    std::vector<EventSystem*>& systems = Runtime::Get().EventSystems().enabled;
    if (std::find(systems.begin(), systems.end(), this) == systems.end()) systems.push_back(this);
}

void EventSystem::OnDisable() {
    Runtime* runtime = Runtime::Current();
    // Without a runtime there is no list to leave.
    if (runtime == nullptr) return;
    std::vector<EventSystem*>& systems = runtime->EventSystems().enabled;
    systems.erase(std::remove(systems.begin(), systems.end(), this), systems.end());
}

} // namespace Engine
