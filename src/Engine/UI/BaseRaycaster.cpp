#include "Engine/UI/BaseRaycaster.h"

#include "Engine/SceneObject.h"
#include "Engine/Transform.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/UIRect.h"

namespace Engine {

namespace {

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

} // namespace

void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
    const Canvas* canvas = GetComponent<Canvas>();
    if (canvas == nullptr) return;
    int depth = 0;
    for (Graphic* graphic : GetComponentsInChildren<Graphic>()) {
        ++depth;
        if (!graphic->IsActiveAndEnabled() || !graphic->RaycastTarget()) continue;
        const UIRect* rect = graphic->GetComponent<UIRect>();
        if (rect == nullptr || !UIRectUtility::RectangleContainsScreenPoint(*rect, eventData.position)) continue;
        if (BlockedByGroup(*graphic->SceneObject())) continue;
        RaycastResult hit;
        hit.gameObject = graphic->SceneObject();
        hit.sortingOrder = canvas->SortingOrder();
        hit.depth = depth;
        hit.screenPosition = eventData.position;
        results.push_back(hit);
    }
}

} // namespace Engine
