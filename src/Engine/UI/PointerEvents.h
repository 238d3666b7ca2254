#pragma once
// The pointer entries: a press and a release, a click, the steps of a drag, a drop, a scroll and
// the pointer entering or leaving, each at a screen position and delivered to the components of
// one object, and the selection entries (update-selected, move, submit, cancel). A drop reaches the
// object under the pointer before the end of the drag reaches the dragged one.
#include <vector>

#include "Engine/Math/Vector2.h"
#include "Engine/Ref.h"

namespace Engine {

class SceneObject;

// One object under a screen point, as a raycaster found it. Lists of them are sorted front first.
struct RaycastResult {
    Ref<SceneObject> gameObject;
    float distance = 0.0F;
    // The canvas's sorting order and the graphic's drawing depth (higher is in front).
    int sortingOrder = 0;
    int depth = 0;
    // Its place in the list it was found in.
    int index = 0;
    Vector2 screenPosition;

    // False once the object is gone (or for an empty result).
    bool IsValid() const noexcept { return gameObject.Get() != nullptr; }
};

enum class InputButton : int { Left = 0, Right = 1, Middle = 2 };

struct PointerEventData {
    // Screen pixels from the bottom-left corner.
    Vector2 position;
    // Since the previous frame.
    Vector2 delta;
    Vector2 pressPosition;
    Vector2 scrollDelta;
    // -1 left, -2 right, -3 middle.
    int pointerId = -1;
    InputButton button = InputButton::Left;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    // The object the pointer is over (the last one entered), the one that took the press, the
    // press's object before handler lookup, the one being dragged.
    Ref<SceneObject> pointerEnter;
    Ref<SceneObject> pointerPress;
    Ref<SceneObject> lastPress;
    Ref<SceneObject> rawPointerPress;
    Ref<SceneObject> pointerDrag;
    // The objects the pointer entered, outermost first.
    std::vector<Ref<SceneObject>> hovered;
    bool eligibleForClick = false;
    int clickCount = 0;
    // Unscaled seconds.
    float clickTime = 0.0F;
    bool dragging = false;
    bool useDragThreshold = true;
    // Set by a handler that consumed the entry.
    bool used = false;

    void Use() noexcept { used = true; }
    void Reset() noexcept { used = false; }
    bool IsPointerMoving() const noexcept { return delta.SqrMagnitude() > 0.0F; }
    bool IsScrolling() const noexcept { return scrollDelta.SqrMagnitude() > 0.0F; }
    // Sets the pressed object, keeping the previous one as lastPress.
    void SetPointerPress(SceneObject* press);
};

// The selection entries' data: a move carries its direction.
enum class MoveDirection : int { Left = 0, Up = 1, Right = 2, Down = 3, None = 4 };
struct BaseEventData {
    bool used = false;
    void Use() noexcept { used = true; }
    void Reset() noexcept { used = false; }
};
struct AxisEventData : BaseEventData {
    Vector2 moveVector;
    MoveDirection moveDir = MoveDirection::None;
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& eventData) = 0;
};

class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect(BaseEventData& eventData) = 0;
};

class IUpdateSelectedHandler {
public:
    virtual ~IUpdateSelectedHandler() = default;
    virtual void OnUpdateSelected(BaseEventData& eventData) = 0;
};

class IMoveHandler {
public:
    virtual ~IMoveHandler() = default;
    virtual void OnMove(AxisEventData& eventData) = 0;
};

class ISubmitHandler {
public:
    virtual ~ISubmitHandler() = default;
    virtual void OnSubmit(BaseEventData& eventData) = 0;
};

class ICancelHandler {
public:
    virtual ~ICancelHandler() = default;
    virtual void OnCancel(BaseEventData& eventData) = 0;
};

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& eventData) = 0;
};

// Called when the pointer goes down on an object that may be dragged, before any drag begins.
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(const PointerEventData& eventData) = 0;
};

class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& eventData) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& eventData) = 0;
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEventData& eventData) = 0;
};

class IDropHandler {
public:
    virtual ~IDropHandler() = default;
    virtual void OnDrop(const PointerEventData& eventData) = 0;
};

class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEventData& eventData) = 0;
};

class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEventData& eventData) = 0;
};

// Each calls its handler on every enabled component of the object that has it, in component
// order; nothing for an object that is not active in the hierarchy. Returns how many were called.
int ExecutePointerClick(SceneObject& target, const PointerEventData& eventData);
int ExecuteBeginDrag(SceneObject& target, const PointerEventData& eventData);
int ExecuteDrag(SceneObject& target, const PointerEventData& eventData);
int ExecuteEndDrag(SceneObject& target, const PointerEventData& eventData);
int ExecuteDrop(SceneObject& target, const PointerEventData& eventData);
int ExecutePointerEnter(SceneObject& target, const PointerEventData& eventData);
int ExecutePointerExit(SceneObject& target, const PointerEventData& eventData);
int ExecutePointerDown(SceneObject& target, PointerEventData& eventData);
int ExecutePointerUp(SceneObject& target, PointerEventData& eventData);
int ExecuteInitializePotentialDrag(SceneObject& target, const PointerEventData& eventData);
int ExecuteScroll(SceneObject& target, PointerEventData& eventData);
int ExecuteUpdateSelected(SceneObject& target, BaseEventData& eventData);
int ExecuteMove(SceneObject& target, AxisEventData& eventData);
int ExecuteSubmit(SceneObject& target, BaseEventData& eventData);
int ExecuteCancel(SceneObject& target, BaseEventData& eventData);

// The handler kinds that the hierarchy lookups below take.
enum class PointerEntry : int { Down, Up, Click, InitializePotentialDrag, Drag, Drop, Scroll, Select };

// The object itself or its nearest ancestor that has an enabled handler of the entry; null when
// none has.
SceneObject* GetEventHandler(PointerEntry entry, SceneObject* root);
// Delivers the entry to GetEventHandler(entry, root) and returns that object (null: nobody took it).
SceneObject* ExecuteHierarchy(PointerEntry entry, SceneObject* root, PointerEventData& eventData);

} // namespace Engine
