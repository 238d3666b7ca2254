/*
 * Passes drops to the manager and turns visibility changes and pointer movement into graph events
 * while the graph link is enabled. The active flag of the area's own object is the visible state,
 * switched here directly or left to the graphs.
 */
#include "Quarrowe.Common.UxLibrary/DragAndDrop/UXLibDropArea.h"

#include "Engine/SceneObject.h"

namespace Quarrowe::Common::UxLibrary {

bool UXLibDropArea::IsVisible() const { return SceneObject()->ActiveSelf(); }

void UXLibDropArea::SetIsVisible(bool visible) {
    // A successful drop makes the manager hide its areas twice, in OnDrop and in OnEndDrag; an
    // area already inactive ignores the second request.
    if (visible == IsVisible()) return;
    if (visible) {
        ActivateObject();
    } else {
        DeactivateObject();
    }
}

void UXLibDropArea::OnDrop(const Engine::PointerEventData&) {
    if (_manager != nullptr) _manager->OnDrop(*this);
}

void UXLibDropArea::OnPointerEnter(const Engine::PointerEventData&) {
    if (_manager != nullptr && _manager->IsDragging() && Animations.Enabled) Animations.PlayGlobal("OnEnterDropArea");
}

// Not tied to a running drag, so the exit event can arrive with no enter event before it.
void UXLibDropArea::OnPointerExit(const Engine::PointerEventData&) {
    if (Animations.Enabled) Animations.PlayGlobal("OnExitDropArea");
}

void UXLibDropArea::ActivateObject() {
    if (Animations.Enabled) {
        Animations.PlayGlobal("OnShowDropArea");
    } else {
        SceneObject()->SetActive(true);
    }
}

void UXLibDropArea::DeactivateObject() {
    if (Animations.Enabled) {
        Animations.PlayGlobal("OnHideDropArea");
    } else {
        SceneObject()->SetActive(false);
    }
}

} // namespace Quarrowe::Common::UxLibrary
