#pragma once
// The UI event system: the selection (which UI object is selected, and which one the input
// module selects when it activates), the raycasts that find what lies under a pointer, and the
// input module that turns the pointer into UI events each frame (see BaseInputModule).
//
// Current() is the first event system enabled (in the order they were enabled) that is still
// enabled on an active object; none when there is none. Main thread only.
#include <string>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/UI/PointerEvents.h"

namespace Engine {

class SceneObject;
class BaseInputModule;

class EventSystem : public Cloneable<EventSystem> {
public:
    EventSystem() = default;
    EventSystem(const EventSystem& other)
        : Cloneable(other), _firstSelected(other._firstSelected), _sendNavigationEvents(other._sendNavigationEvents),
          _pixelDragThreshold(other._pixelDragThreshold) {}

    static EventSystem* Current();

    // Null when nothing is selected or the selected object is gone.
    Engine::SceneObject* CurrentSelectedGameObject() const noexcept { return _currentSelected.Get(); }
    // Selecting again the object already selected changes nothing; null clears the selection.
    void SetSelectedGameObject(const Ref<Engine::SceneObject>& selected);

    // What the input module selects on activation when nothing is selected.
    Engine::SceneObject* FirstSelectedGameObject() const noexcept { return _firstSelected.Get(); }
    void SetFirstSelectedGameObject(const Ref<Engine::SceneObject>& first) { _firstSelected = first; }

    // Whether the input module sends move, submit and cancel. Default true.
    bool SendNavigationEvents() const noexcept { return _sendNavigationEvents; }
    void SetSendNavigationEvents(bool send) noexcept { _sendNavigationEvents = send; }
    // Pixels a pointer must move from its press before a drag begins. Default 10.
    int PixelDragThreshold() const noexcept { return _pixelDragThreshold; }
    void SetPixelDragThreshold(int pixels) noexcept { _pixelDragThreshold = pixels; }

    // The module processing this system's frames; null before one activated.
    BaseInputModule* CurrentInputModule() const noexcept { return _currentInputModule.Get(); }
    // Updates the modules on this object, switches to the first supported one that wants to
    // activate, and lets the current one process the frame.
    void Tick();

    // Clears the list, then fills it with what every active raycaster finds under the pointer,
    // front first: higher sorting order, then higher depth, then nearer; ties keep the raycasters'
    // order. Each result's index is its place in the list.
    static void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results);

    void RemapReferences(const ReferenceMap& map) override { map(_firstSelected); }

    std::string TypeName() const override { return "EventSystem"; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<Engine::SceneObject> _firstSelected;
    Ref<Engine::SceneObject> _currentSelected;
    Ref<BaseInputModule> _currentInputModule;
    bool _sendNavigationEvents = true;
    int _pixelDragThreshold = 10;
};

} // namespace Engine
