/*
 * Combines the canvas groups from a component's object up towards the root: one shared walk climbs
 * the parents and hands each enabled group to a visitor, which multiplies alphas or ands the
 * interactable flags.
 */
#include "Engine/UI/CanvasGroup.h"

#include <cmath>

#include "Engine/SceneObject.h"
#include "Engine/Transform.h"

namespace Engine {

void CanvasGroup::SetAlpha(float alpha) {
    // NaN is tested first because it fails both comparisons and would be stored unclamped.
    _alpha = std::isnan(alpha) ? 0.0F : (alpha < 0.0F ? 0.0F : (alpha > 1.0F ? 1.0F : alpha));
}

namespace {

template <class F>
void WalkGroups(const Component& component, F&& visit) {
    for (const Transform* t = component.Transform(); t != nullptr; t = t->Parent()) {
        bool stop = false;
        for (const CanvasGroup* group : t->SceneObject()->GetComponents<CanvasGroup>()) {
            if (!group->Enabled()) continue;
            visit(*group);
            // Only ends the climb: other groups on this same object still count, whatever their
            // order.
            stop = stop || group->IgnoreParentGroups();
        }
        if (stop) return;
    }
}

} // namespace

float CanvasGroup::GetGroupAlpha(const Component& component) {
    float alpha = 1.0F;
    WalkGroups(component, [&](const CanvasGroup& g) { alpha *= g.Alpha(); });
    return alpha;
}

bool CanvasGroup::IsInteractableInHierarchy(const Component& component) {
    bool interactable = true;
    WalkGroups(component, [&](const CanvasGroup& g) { interactable = interactable && g.Interactable(); });
    return interactable;
}

} // namespace Engine
