#pragma once
// A UI item the player drags: at the start of a drag its holder is lifted under the manager's drag
// parent (keeping its place on screen), stops blocking raycasts so the drop areas underneath get
// the pointer, and follows the pointer; at the end it goes back to its parent, sibling index and
// local position. A draggable starts a drag only while enabled (off by default). The manager must
// outlive its registration.
#include <string>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Ref.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/PointerEvents.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.UxLibrary/Animations/UXLibAnimations.h"
#include "Quarrowe.Common.UxLibrary/DragAndDrop/IUXLibDragAndDropManagement.h"

namespace Quarrowe::Common::UxLibrary {

class UXLibDraggable : public Engine::Cloneable<UXLibDraggable>,
                       public Engine::IBeginDragHandler,
                       public Engine::IDragHandler,
                       public Engine::IEndDragHandler {
public:
    UXLibDraggable() = default;
    // A copy keeps the configuration, without a manager, idle and disabled.
    UXLibDraggable(const UXLibDraggable& other);

    UXLibAnimations Animations;
    bool IsEnabled = false;

    // Configuration, as the screen's builder sets it.
    Engine::Ref<Engine::UIRect> _draggableHolder;
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    std::vector<Engine::Ref<Engine::UIRect>> _deactivateObjectsWhenDragging;
    Engine::Ref<Engine::Image> _sourceImage;
    Engine::Ref<Engine::Image> _dragImage;
    Engine::Ref<Engine::Image> _contentImage;

    // Keeps the manager, reads its drag parent once and hides the holder without animation.
    void RegisterManager(IUXLibDraggableManagement* manager);
    // Drops the reference when it is that manager.
    void ForgetManager(const IUXLibDraggableManagement* manager) {
        if (_manager == manager) _manager = nullptr;
    }
    bool IsVisible() const;
    // Only when the holder's state differs.
    void SetIsVisible(bool visible);
    void SetBlocksRaycasts(bool blocks);
    bool IsDragging() const noexcept { return _isDragging; }

    void OnBeginDrag(const Engine::PointerEventData& eventData) override;
    void OnDrag(const Engine::PointerEventData& eventData) override;
    void OnEndDrag(const Engine::PointerEventData& eventData) override;
    virtual void CopyVisualData();
    // With the graph link enabled the graphs show and hide the holder ("OnShowDragable",
    // "OnHideDragable" to the global core).
    virtual void ActivateObject();
    virtual void DeactivateObject();

    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "UXLibDraggable"; }

private:
    bool _isDragging = false;
    int _originalSiblingIndex = 0;
    Engine::Vector3 _originalLocalPosition;
    Engine::Ref<Engine::Transform> _parentForCurrentDraggable;
    Engine::Ref<Engine::Transform> _originalParent;
    IUXLibDraggableManagement* _manager = nullptr;
};

} // namespace Quarrowe::Common::UxLibrary
