#include "Engine/UI/LayoutUtility.h"

#include <limits>

#include "Engine/SceneObject.h"
#include "Engine/UI/LayoutInterfaces.h"

namespace Engine {

namespace {

bool IsEnabledComponent(const Component* component) {
    if (const auto* behaviour = dynamic_cast<const Behaviour*>(component)) return behaviour->IsActiveAndEnabled();
    return true;
}

template <class F>
float LayoutProperty(const UIRect& rect, F&& property) {
    const SceneObject* object = rect.SceneObject();
    if (object == nullptr) return 0.0F;
    float value = 0.0F;
    int bestPriority = std::numeric_limits<int>::min();
    bool any = false;
    for (const ILayoutElement* element : object->GetComponents<ILayoutElement>()) {
        if (!IsEnabledComponent(dynamic_cast<const Component*>(element))) continue;
        const float candidate = property(*element);
        // NaN counts as no opinion, like a negative value.
        if (!(candidate >= 0.0F)) continue;
        const int priority = element->LayoutPriority();
        if (any && priority < bestPriority) continue;
        if (!any || priority > bestPriority) {
            value = candidate;
            bestPriority = priority;
            any = true;
        } else if (candidate > value) {
            value = candidate;
        }
    }
    return value;
}

} // namespace

float LayoutUtility::GetMinSize(const UIRect& rect, int axis) {
    return axis == 0 ? LayoutProperty(rect, [](const ILayoutElement& e) { return e.MinWidth(); })
                     : LayoutProperty(rect, [](const ILayoutElement& e) { return e.MinHeight(); });
}

float LayoutUtility::GetPreferredSize(const UIRect& rect, int axis) {
    const float min = GetMinSize(rect, axis);
    const float preferred = axis == 0
                                ? LayoutProperty(rect, [](const ILayoutElement& e) { return e.PreferredWidth(); })
                                : LayoutProperty(rect, [](const ILayoutElement& e) { return e.PreferredHeight(); });
    return preferred > min ? preferred : min;
}

float LayoutUtility::GetFlexibleSize(const UIRect& rect, int axis) {
    return axis == 0 ? LayoutProperty(rect, [](const ILayoutElement& e) { return e.FlexibleWidth(); })
                     : LayoutProperty(rect, [](const ILayoutElement& e) { return e.FlexibleHeight(); });
}

bool LayoutUtility::IsIgnoredByLayout(const UIRect& rect) {
    const SceneObject* object = rect.SceneObject();
    if (object == nullptr) return false;
    for (const ILayoutIgnorer* ignorer : object->GetComponents<ILayoutIgnorer>()) {
        if (IsEnabledComponent(dynamic_cast<const Component*>(ignorer)) && ignorer->IgnoreLayout()) return true;
    }
    return false;
}

} // namespace Engine
