#include "Engine/UI/PointerEvents.h"

#include "Engine/Component.h"
#include "Engine/SceneObject.h"

namespace Engine {

int ExecutePointerClick(SceneObject& target, const PointerEventData& eventData) {
    if (!target.ActiveInHierarchy()) return 0;
    int called = 0;
    // Handles, not raw pointers: a handler may destroy or add components.
    std::vector<Ref<Component>> components;
    for (Component* component : target.GetComponents<Component>()) components.emplace_back(component);
    for (const auto& ref : components) {
        Component* component = ref.Get();
        if (component == nullptr || !component->IsActiveAndEnabled()) continue;
        if (auto* handler = dynamic_cast<IPointerClickHandler*>(component)) {
            handler->OnPointerClick(eventData);
            ++called;
        }
    }
    return called;
}

} // namespace Engine
