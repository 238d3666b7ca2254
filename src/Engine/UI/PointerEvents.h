#pragma once
// The pointer entries: a click, the steps of a drag, a drop and the pointer entering or leaving,
// each at a screen position and delivered to the components of one object. (The full event
// system, with raycasts, press and drag tracking, grows from here.) A drop reaches the object under
// the pointer before the end of the drag reaches the dragged one.
#include "Engine/Math/Vector2.h"

namespace Engine {

class SceneObject;

struct PointerEventData {
    // Screen pixels from the bottom-left corner.
    Vector2 position;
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

} // namespace Engine
