#pragma once
// The pointer-click entry: a click at a screen position delivered to the components of one
// object. (The full event system, with raycasts, press and drag tracking, grows from here.)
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

// Calls OnPointerClick on every enabled component of the object that handles clicks, in
// component order; nothing for an object that is not active in the hierarchy. Returns how many
// were called.
int ExecutePointerClick(SceneObject& target, const PointerEventData& eventData);

} // namespace Engine
