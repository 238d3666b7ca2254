/*
 * Collects the graphics under a screen point, appending one result for each that passes the
 * filters. Results go out in hierarchy order, unsorted, with the sorting order and depth that a
 * later sort needs. Without a canvas on the same object nothing is added.
 */
#include "Engine/UI/BaseRaycaster.h"

#include "Engine/SceneObject.h"
#include "Engine/Transform.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/UIRect.h"

namespace Engine {

namespace {

// Climbs from the object to the root. An enabled group that ignores its parents ends the climb,
// but only after the other groups on its object have been checked; a disabled group has no say at
// all.
bool BlockedByGroup(const Engine::SceneObject& object) {
    for (const Transform* node = object.Transform(); node != nullptr; node = node->Parent()) {
        bool stop = false;
        for (CanvasGroup* group : node->SceneObject()->GetComponents<CanvasGroup>()) {
            if (!group->IsActiveAndEnabled()) continue;
            if (!group->BlocksRaycasts()) return true;
            stop = stop || group->IgnoreParentGroups();
        }
        if (stop) break;
    }
    return false;
}

// The order a graphic sorts by: that of the nearest enabled canvas overriding sorting between it
// and the raycaster's canvas, else the raycaster canvas's own.
int SortingOrderOf(const Engine::SceneObject& object, const Canvas& canvas) {
    for (const Transform* node = object.Transform(); node != nullptr; node = node->Parent()) {
        const Engine::SceneObject* holder = node->SceneObject();
        // Stops below the raycaster's canvas, whose order is the fallback whether or not it
        // overrides sorting.
        if (holder == canvas.SceneObject()) break;
        const Canvas* nested = holder->GetComponent<Canvas>();
        if (nested != nullptr && nested->IsActiveAndEnabled() && nested->OverrideSorting()) return nested->SortingOrder();
    }
    return canvas.SortingOrder();
}

} // namespace

void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
    const Canvas* canvas = GetComponent<Canvas>();
    if (canvas == nullptr) return;
    int depth = 0;
    for (Graphic* graphic : GetComponentsInChildren<Graphic>()) {
        // Counted before the filters, so skipped graphics still take a place: with the second of
        // three disabled, the third keeps depth 3.
        ++depth;
        if (!graphic->IsActiveAndEnabled() || !graphic->RaycastTarget()) continue;
        const UIRect* rect = graphic->GetComponent<UIRect>();
        if (rect == nullptr || !UIRectUtility::RectangleContainsScreenPoint(*rect, eventData.position)) continue;
        if (BlockedByGroup(*graphic->SceneObject())) continue;
        RaycastResult hit;
        hit.gameObject = graphic->SceneObject();
        hit.sortingOrder = SortingOrderOf(*graphic->SceneObject(), *canvas);
        hit.depth = depth;
        hit.screenPosition = eventData.position;
        results.push_back(hit);
    }
}

} // namespace Engine
