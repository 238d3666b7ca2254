/*
 * Turns the engine's pointer callbacks into a move of the holder and back again. The begin step
 * records where the holder sits, reparents it and then tells the manager; the drag step writes the
 * pointer position to it; the end step puts it back before the manager hears of the end. Showing
 * and hiding go through the animation graphs or straight to the holder's active flag, depending on
 * Animations.Enabled.
 */
#include "Quarrowe.Common.UxLibrary/DragAndDrop/UXLibDraggable.h"

#include "Engine/SceneObject.h"

namespace Quarrowe::Common::UxLibrary {

namespace {

void SetActive(const Engine::Ref<Engine::UIRect>& ref, bool active) {
    if (Engine::UIRect* rect = ref.Get()) rect->SceneObject()->SetActive(active);
}

} // namespace

// IsEnabled, the manager and the drag state are left out of this list and so take their in-class
// defaults. A new configuration field has to be added here, or copies lose it.
UXLibDraggable::UXLibDraggable(const UXLibDraggable& other)
    : Engine::Cloneable<UXLibDraggable>(other), Animations(other.Animations), _draggableHolder(other._draggableHolder),
      _canvasGroup(other._canvasGroup), _deactivateObjectsWhenDragging(other._deactivateObjectsWhenDragging),
      _sourceImage(other._sourceImage), _dragImage(other._dragImage), _contentImage(other._contentImage) {}

void UXLibDraggable::RegisterManager(IUXLibDraggableManagement* manager) {
    _manager = manager;
    _parentForCurrentDraggable = manager != nullptr ? manager->ParentForCurrentDraggable() : nullptr;
    SetActive(_draggableHolder, false);
}

bool UXLibDraggable::IsVisible() const {
    const Engine::UIRect* holder = _draggableHolder.Get();
    return holder != nullptr && holder->SceneObject()->ActiveSelf();
}

void UXLibDraggable::SetIsVisible(bool visible) {
    if (visible == IsVisible()) return;
    if (visible) {
        ActivateObject();
    } else {
        DeactivateObject();
    }
}

void UXLibDraggable::SetBlocksRaycasts(bool blocks) {
    if (Engine::CanvasGroup* group = _canvasGroup.Get()) group->SetBlocksRaycasts(blocks);
}

void UXLibDraggable::OnBeginDrag(const Engine::PointerEventData&) {
    if (!IsEnabled) return;
    _isDragging = true;
    CopyVisualData();
    if (Engine::UIRect* holder = _draggableHolder.Get()) {
        // Parent, sibling index and local position are read before SetParent, which changes what
        // they would return.
        _originalLocalPosition = holder->LocalPosition();
        _originalParent = holder->Parent();
        _originalSiblingIndex = holder->GetSiblingIndex();
        holder->SetParent(_parentForCurrentDraggable, true);
    }
    SetBlocksRaycasts(false);
    for (const auto& rect : _deactivateObjectsWhenDragging) SetActive(rect, false);
    if (_manager != nullptr) _manager->OnBeginDrag(*this);
    // The manager's call may run the owner's drag-start action, which can already have shown the
    // holder.
    if (!IsVisible()) ActivateObject();
}

void UXLibDraggable::OnDrag(const Engine::PointerEventData& eventData) {
    if (!_isDragging && !IsEnabled) return;
    if (Engine::UIRect* holder = _draggableHolder.Get())
        holder->SetPosition(Engine::Vector3(eventData.position.x, eventData.position.y, 0.0F));
}

void UXLibDraggable::OnEndDrag(const Engine::PointerEventData&) {
    // A drag that has begun is finished even if IsEnabled was cleared midway; otherwise the holder
    // would stay under the drag parent.
    if (!_isDragging && !IsEnabled) return;
    if (Engine::UIRect* holder = _draggableHolder.Get()) {
        // The parent comes first because the sibling index and local position only have meaning
        // relative to it.
        holder->SetParent(_originalParent);
        holder->SetSiblingIndex(_originalSiblingIndex);
        holder->SetLocalPosition(_originalLocalPosition);
    }
    _originalParent = nullptr;
    SetBlocksRaycasts(true);
    for (const auto& rect : _deactivateObjectsWhenDragging) SetActive(rect, true);
    if (_manager != nullptr) _manager->OnEndDrag();
    if (IsVisible()) DeactivateObject();
    // Cleared last, so IsDragging() still answers true inside the manager's drop-failed action.
    _isDragging = false;
}

// Runs at each accepted drag start, so the drag image takes the sprite the source has at that
// moment. With either image missing it keeps its old one.
void UXLibDraggable::CopyVisualData() {
    Engine::Image* drag = _dragImage.Get();
    const Engine::Image* source = _sourceImage.Get();
    if (drag != nullptr && source != nullptr) drag->SetSprite(source->Sprite());
}

void UXLibDraggable::ActivateObject() {
    if (Animations.Enabled) {
        Animations.PlayGlobal("OnShowDragable");
    } else {
        SetActive(_draggableHolder, true);
    }
}

void UXLibDraggable::DeactivateObject() {
    if (Animations.Enabled) {
        Animations.PlayGlobal("OnHideDragable");
    } else {
        SetActive(_draggableHolder, false);
    }
}

void UXLibDraggable::RemapReferences(const Engine::ReferenceMap& map) {
    Animations.RemapReferences(map);
    map(_draggableHolder);
    map(_canvasGroup);
    map(_deactivateObjectsWhenDragging);
    map(_sourceImage);
    map(_dragImage);
    map(_contentImage);
}

} // namespace Quarrowe::Common::UxLibrary
