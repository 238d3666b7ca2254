/*
 * Switches a component's scene object on or off and reads its UI position; the null-tolerant
 * variant checks first and then hands over to the strict one.
 */
#include "Quarrowe.Common.Utils/ComponentExtensions.h"

#include "Engine/SceneObject.h"
#include "Engine/UI/UIRect.h"

namespace Quarrowe::Common::Utils {

void ComponentExtensions::SetActive(const Engine::Ref<Engine::Component>& component, bool active) {
    Engine::SceneObject* object = component->SceneObject();
    if (object->ActiveSelf() != active) object->SetActive(active);
}

void ComponentExtensions::SetActiveSafe(const Engine::Ref<Engine::Component>& component, bool active) {
    if (component == nullptr) return;
    SetActive(component, active);
}

Engine::Vector2 ComponentExtensions::GetAnchoredPosition(const Engine::Ref<Engine::Component>& component) {
    const auto* rect = dynamic_cast<const Engine::UIRect*>(component->Transform());
    // The cast gives null when the transform is not a UIRect, which selects the zero vector.
    return rect ? rect->AnchoredPosition() : Engine::Vector2::zero;
}

} // namespace Quarrowe::Common::Utils
