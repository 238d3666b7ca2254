#include "Engine/UI/EventSystem.h"

#include <algorithm>
#include <vector>

#include "Engine/Runtime.h"
#include "Engine/SceneObject.h"

namespace Engine {

// Enabled event systems in enable order. A system leaves the list in OnDisable, which also runs
// before its destruction; the engine's reset frees objects without hooks, and the new runtime
// starts with an empty list.
struct EventSystemList {
    std::vector<EventSystem*> enabled;
};

template <>
RuntimeModule<EventSystemList> CreateRuntimeModule<EventSystemList>() {
    return {new EventSystemList, [](EventSystemList* list) { delete list; }};
}

EventSystem* EventSystem::Current() {
    Runtime* runtime = Runtime::Current();
    if (runtime == nullptr) return nullptr;
    const std::vector<EventSystem*>& systems = runtime->EventSystems().enabled;
    return systems.empty() ? nullptr : systems.front();
}

void EventSystem::SetSelectedGameObject(const Ref<Engine::SceneObject>& selected) {
    if (_currentSelected.Get() == selected.Get()) return;
    _currentSelected = selected;
}

void EventSystem::OnEnable() {
    std::vector<EventSystem*>& systems = Runtime::Get().EventSystems().enabled;
    if (std::find(systems.begin(), systems.end(), this) == systems.end()) systems.push_back(this);
}

void EventSystem::OnDisable() {
    Runtime* runtime = Runtime::Current();
    if (runtime == nullptr) return;
    std::vector<EventSystem*>& systems = runtime->EventSystems().enabled;
    systems.erase(std::remove(systems.begin(), systems.end(), this), systems.end());
}

} // namespace Engine
