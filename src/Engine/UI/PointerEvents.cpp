#include "Engine/UI/PointerEvents.h"

#include "Engine/Component.h"
#include "Engine/SceneObject.h"

namespace Engine {

namespace {

template <class Handler, class Call>
int Execute(SceneObject& target, Call&& call) {
    if (!target.ActiveInHierarchy()) return 0;
    int called = 0;
    // Handles, not raw pointers: a handler may destroy or add components.
    std::vector<Ref<Component>> components;
    for (Component* component : target.GetComponents<Component>()) components.emplace_back(component);
    for (const auto& ref : components) {
        Component* component = ref.Get();
        if (component == nullptr || !component->IsActiveAndEnabled()) continue;
        if (auto* handler = dynamic_cast<Handler*>(component)) {
            call(*handler);
            ++called;
        }
    }
    return called;
}

} // namespace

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
