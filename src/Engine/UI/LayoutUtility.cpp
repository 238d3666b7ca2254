/*
 * Answers size questions about one rect by scanning the layout components on its object. The three
 * size getters pick a property by axis and share one search, while the ignore test runs its own
 * scan; both pass over disabled behaviours. No result is cached, so each call scans again.
 */
#include "Engine/UI/LayoutUtility.h"

#include <limits>

#include "Engine/SceneObject.h"
#include "Engine/UI/LayoutInterfaces.h"

namespace Engine {

namespace {

// Only a Behaviour can be switched off, so any other component counts as enabled, and so does the
// null that a failed cast passes in.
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
    // The properties are read only: the components are visited where they are.
    object->ForEachComponent<ILayoutElement>([&](const ILayoutElement* element) {
        if (!IsEnabledComponent(dynamic_cast<const Component*>(element))) return;
        const float candidate = property(*element);
        // NaN counts as no opinion, like a negative value.
        if (!(candidate >= 0.0F)) return;
        const int priority = element->LayoutPriority();
        if (any && priority < bestPriority) return;
        // The flag lets the first opinion in even at the lowest int priority, which could not beat
        // the starting value. With 30 and 50 at priority 1 and 20 at priority 2 the result is 20;
        // were that last value -1, it would be 50.
        if (!any || priority > bestPriority) {
            value = candidate;
            bestPriority = priority;
            any = true;
        } else if (candidate > value) {
            value = candidate;
        }
    });
    return value;
}

} // namespace

float LayoutUtility::GetMinSize(const UIRect& rect, int axis) {
    return axis == 0 ? LayoutProperty(rect, [](const ILayoutElement& e) { return e.MinWidth(); })
                     : LayoutProperty(rect, [](const ILayoutElement& e) { return e.MinHeight(); });
}

// The two searches are separate and may be won by different elements: a minimum of 80 on one lifts
// a preferred 50 on another to 80.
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

// One enabled ignorer that says yes is enough; disabled ones are not asked.
bool LayoutUtility::IsIgnoredByLayout(const UIRect& rect) {
    const SceneObject* object = rect.SceneObject();
    if (object == nullptr) return false;
    bool ignored = false;
    object->ForEachComponent<ILayoutIgnorer>([&ignored](const ILayoutIgnorer* ignorer) {
        ignored = ignored || (IsEnabledComponent(dynamic_cast<const Component*>(ignorer)) && ignorer->IgnoreLayout());
    });
    return ignored;
}

} // namespace Engine
