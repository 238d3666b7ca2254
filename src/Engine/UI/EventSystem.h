#pragma once
// The UI event system, so far its selection: which UI object is selected, and which one the input
// module selects when it activates. The raycasters, pointer data and dispatch join it later.
//
// Current() is the first event system enabled (in the order they were enabled) that is still
// enabled on an active object; none when there is none. Main thread only.
#include <string>

#include "Engine/Component.h"
#include "Engine/Ref.h"

namespace Engine {

class SceneObject;

class EventSystem : public Cloneable<EventSystem> {
public:
    EventSystem() = default;
    EventSystem(const EventSystem& other) : Cloneable(other), _firstSelected(other._firstSelected) {}

    static EventSystem* Current();

    // Null when nothing is selected or the selected object is gone.
    Engine::SceneObject* CurrentSelectedGameObject() const noexcept { return _currentSelected.Get(); }
    // Selecting again the object already selected changes nothing; null clears the selection.
    void SetSelectedGameObject(const Ref<Engine::SceneObject>& selected);

    // What the input module selects on activation when nothing is selected.
    Engine::SceneObject* FirstSelectedGameObject() const noexcept { return _firstSelected.Get(); }
    void SetFirstSelectedGameObject(const Ref<Engine::SceneObject>& first) { _firstSelected = first; }

    void RemapReferences(const ReferenceMap& map) override { map(_firstSelected); }

    std::string TypeName() const override { return "EventSystem"; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<Engine::SceneObject> _firstSelected;
    Ref<Engine::SceneObject> _currentSelected;
};

} // namespace Engine
