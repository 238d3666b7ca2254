#include "Engine/UI/EventSystem.h"

#include <algorithm>
#include <vector>

#include "Engine/EngineReset.h"
#include "Engine/SceneObject.h"

namespace Engine {

namespace {

// Enabled event systems in enable order. A system leaves the list in OnDisable, which also runs
// before its destruction; the engine's reset frees objects without hooks, so it clears the list.
std::vector<EventSystem*>& EnabledSystems() {
    static std::vector<EventSystem*> systems = [] {
        RegisterResetHook("Engine.EventSystem", [] { EnabledSystems().clear(); });
        return std::vector<EventSystem*>();
    }();
    return systems;
}

} // namespace

EventSystem* EventSystem::Current() {
    std::vector<EventSystem*>& systems = EnabledSystems();
    return systems.empty() ? nullptr : systems.front();
}

void EventSystem::SetSelectedGameObject(const Ref<Engine::SceneObject>& selected) {
    if (_currentSelected.Get() == selected.Get()) return;
    _currentSelected = selected;
}

void EventSystem::OnEnable() {
    std::vector<EventSystem*>& systems = EnabledSystems();
    if (std::find(systems.begin(), systems.end(), this) == systems.end()) systems.push_back(this);
}

void EventSystem::OnDisable() {
    std::vector<EventSystem*>& systems = EnabledSystems();
    systems.erase(std::remove(systems.begin(), systems.end(), this), systems.end());
}

} // namespace Engine
