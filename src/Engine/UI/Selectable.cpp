/*
 * Decides whether a control can be used now, from its own switch first and then the canvas groups,
 * and finds its UI rect and the camera for converting screen points.
 */
#include "Engine/UI/Selectable.h"

#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/UIRect.h"

namespace Engine {

bool Selectable::IsInteractable() const { return _interactable && CanvasGroup::IsInteractableInHierarchy(*this); }

void Selectable::RemapReferences(const ReferenceMap& map) { map(_targetGraphic); }

UIRect* Selectable::Rect() const { return dynamic_cast<UIRect*>(Transform()); }

Camera* CanvasEventCamera(const Component& component) {
    Canvas* canvas = component.GetComponentInParent<Canvas>(true);
    return canvas == nullptr ? nullptr : canvas->EventCamera();
}

} // namespace Engine
