/*
 * Delivers pointer and selection entries to the components of a scene object and finds which
 * object in a parent chain should take one. Every delivery goes through the Execute template,
 * which picks components by the handler interface they implement. The lookup walks upward with
 * HasHandler, which applies the same active and enabled tests without calling anything, so an
 * object it finds has a handler that Execute would reach. ExecuteHierarchy joins the two: look up
 * first, then deliver to that one object.
 */
#include "Engine/UI/PointerEvents.h"
#include "Engine/UI/PointerPress.h"

#include "Engine/Component.h"
#include "Engine/SceneObject.h"
#include "Engine/Transform.h"

namespace Engine {

namespace {

// The component list is fixed before the first call, so a component added by a handler does not
// get this entry. The same event data goes to every handler, and a handler that marks it used does
// not stop the rest.
template <class Handler, class Call>
int Execute(SceneObject& target, Call&& call) {
    if (!target.ActiveInHierarchy()) return 0;
    int called = 0;
    // Handles, not raw pointers: a handler may destroy or add components.
    std::vector<Ref<Component>> components;
    for (Component* component : target.GetComponents<Component>()) components.emplace_back(component);
    for (const auto& ref : components) {
        Component* component = ref.Get();
        // Tested right before each call, because an earlier handler may have destroyed or disabled
        // this component.
        if (component == nullptr || !component->IsActiveAndEnabled()) continue;
        if (auto* handler = dynamic_cast<Handler*>(component)) {
            call(*handler);
            ++called;
        }
    }
    return called;
}

// Raw pointers are enough here, unlike in Execute, since no handler runs during the loop.
template <class Handler>
bool HasHandler(const SceneObject& target) {
    if (!target.ActiveInHierarchy()) return false;
    for (Component* component : target.GetComponents<Component>()) {
        if (component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component) != nullptr) return true;
    }
    return false;
}

// Turns the runtime entry into the matching handler interface. A new PointerEntry value needs a
// case here, or the lookup finds nobody for it, and one in ExecuteHierarchy to be delivered.
bool HasHandler(PointerEntry entry, const SceneObject& target) {
    switch (entry) {
    case PointerEntry::Down: return HasHandler<IPointerDownHandler>(target);
    case PointerEntry::Up: return HasHandler<IPointerUpHandler>(target);
    case PointerEntry::Click: return HasHandler<IPointerClickHandler>(target);
    case PointerEntry::InitializePotentialDrag: return HasHandler<IInitializePotentialDragHandler>(target);
    case PointerEntry::Drag: return HasHandler<IDragHandler>(target);
    case PointerEntry::Drop: return HasHandler<IDropHandler>(target);
    case PointerEntry::Scroll: return HasHandler<IScrollHandler>(target);
    case PointerEntry::Select: return HasHandler<ISelectHandler>(target);
    }
    return false;
}

} // namespace

// Setting the same object again changes nothing, so lastPress keeps the object before it. Pressing
// A, then B, then B again leaves lastPress at A; clearing with null then makes it B.
void PointerEventData::SetPointerPress(SceneObject* press) {
    if (pointerPress.Get() == press) return;
    lastPress = pointerPress;
    pointerPress = press;
}

int ExecutePointerDown(SceneObject& target, PointerEventData& eventData) {
    return Execute<IPointerDownHandler>(target, [&](IPointerDownHandler& h) { h.OnPointerDown(eventData); });
}

int ExecutePointerUp(SceneObject& target, PointerEventData& eventData) {
    return Execute<IPointerUpHandler>(target, [&](IPointerUpHandler& h) { h.OnPointerUp(eventData); });
}

int ExecuteInitializePotentialDrag(SceneObject& target, const PointerEventData& eventData) {
    return Execute<IInitializePotentialDragHandler>(
        target, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(eventData); });
}

int ExecuteScroll(SceneObject& target, PointerEventData& eventData) {
    return Execute<IScrollHandler>(target, [&](IScrollHandler& h) { h.OnScroll(eventData); });
}

// This entry, like move, submit and cancel, has no PointerEntry value, so it goes to the target
// alone and is not passed up to ancestors.
int ExecuteUpdateSelected(SceneObject& target, BaseEventData& eventData) {
    return Execute<IUpdateSelectedHandler>(target, [&](IUpdateSelectedHandler& h) { h.OnUpdateSelected(eventData); });
}

int ExecuteMove(SceneObject& target, AxisEventData& eventData) {
    return Execute<IMoveHandler>(target, [&](IMoveHandler& h) { h.OnMove(eventData); });
}

int ExecuteSubmit(SceneObject& target, BaseEventData& eventData) {
    return Execute<ISubmitHandler>(target, [&](ISubmitHandler& h) { h.OnSubmit(eventData); });
}

int ExecuteCancel(SceneObject& target, BaseEventData& eventData) {
    return Execute<ICancelHandler>(target, [&](ICancelHandler& h) { h.OnCancel(eventData); });
}

// An inactive object never counts as having a handler, so the walk passes through it to its
// parent. A null root gives null.
SceneObject* GetEventHandler(PointerEntry entry, SceneObject* root) {
    for (SceneObject* object = root; object != nullptr;) {
        if (HasHandler(entry, *object)) return object;
        Transform* parent = object->Transform()->Parent();
        object = parent != nullptr ? parent->SceneObject() : nullptr;
    }
    return nullptr;
}

// The whole chain is searched for a pointer-down handler before clicks are considered, so a down
// handler on a distant ancestor wins over a click handler on root itself.
SceneObject* PressHandler(SceneObject* root) {
    if (SceneObject* down = GetEventHandler(PointerEntry::Down, root)) return down;
    return GetEventHandler(PointerEntry::Click, root);
}

SceneObject* ExecuteHierarchy(PointerEntry entry, SceneObject* root, PointerEventData& eventData) {
    SceneObject* handler = GetEventHandler(entry, root);
    if (handler == nullptr) return nullptr;
    switch (entry) {
    case PointerEntry::Down: ExecutePointerDown(*handler, eventData); break;
    case PointerEntry::Up: ExecutePointerUp(*handler, eventData); break;
    case PointerEntry::Click: ExecutePointerClick(*handler, eventData); break;
    case PointerEntry::InitializePotentialDrag: ExecuteInitializePotentialDrag(*handler, eventData); break;
    case PointerEntry::Drag: ExecuteDrag(*handler, eventData); break;
    case PointerEntry::Drop: ExecuteDrop(*handler, eventData); break;
    case PointerEntry::Scroll: ExecuteScroll(*handler, eventData); break;
    // Select is lookup only: its handler takes BaseEventData, not pointer data, so nothing is
    // called, yet the object found is still returned.
    case PointerEntry::Select: break;
    }
    return handler;
}

int ExecutePointerClick(SceneObject& target, const PointerEventData& eventData) {
    return Execute<IPointerClickHandler>(target, [&](IPointerClickHandler& h) { h.OnPointerClick(eventData); });
}

int ExecuteBeginDrag(SceneObject& target, const PointerEventData& eventData) {
    return Execute<IBeginDragHandler>(target, [&](IBeginDragHandler& h) { h.OnBeginDrag(eventData); });
}

int ExecuteDrag(SceneObject& target, const PointerEventData& eventData) {
    return Execute<IDragHandler>(target, [&](IDragHandler& h) { h.OnDrag(eventData); });
}

int ExecuteEndDrag(SceneObject& target, const PointerEventData& eventData) {
    return Execute<IEndDragHandler>(target, [&](IEndDragHandler& h) { h.OnEndDrag(eventData); });
}

int ExecuteDrop(SceneObject& target, const PointerEventData& eventData) {
    return Execute<IDropHandler>(target, [&](IDropHandler& h) { h.OnDrop(eventData); });
}

int ExecutePointerEnter(SceneObject& target, const PointerEventData& eventData) {
    return Execute<IPointerEnterHandler>(target, [&](IPointerEnterHandler& h) { h.OnPointerEnter(eventData); });
}

int ExecutePointerExit(SceneObject& target, const PointerEventData& eventData) {
    return Execute<IPointerExitHandler>(target, [&](IPointerExitHandler& h) { h.OnPointerExit(eventData); });
}

} // namespace Engine
