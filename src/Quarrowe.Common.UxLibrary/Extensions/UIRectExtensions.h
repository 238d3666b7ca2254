#pragma once
// The kit's one-line operations on UI rects: the anchored position is the rect's place relative
// to its anchors, the size delta its size relative to them, and its rect the computed rectangle.
// None of them tests its arguments.
#include <vector>

#include "Engine/Math/Vector2.h"

namespace Engine {
class Transform;
class UIRect;
} // namespace Engine

namespace Quarrowe::Common::UxLibrary {

class UIRectExtensions {
public:
    UIRectExtensions() = delete;

    static void SetPosition(Engine::UIRect& rect, const Engine::Vector2& position);
    static void ShiftPosition(Engine::UIRect& rect, const Engine::Vector2& offset);
    static void ShiftPositionX(Engine::UIRect& rect, float shiftValue);
    static void SetPositionToZero(Engine::UIRect& rect);
    static void SetPositionX(Engine::UIRect& rect, float newPositionX);
    static void SetPositionY(Engine::UIRect& rect, float newPositionY);
    static float GetPositionX(const Engine::UIRect& rect);
    static float GetPositionY(const Engine::UIRect& rect);
    static void SetSizeDeltaX(Engine::UIRect& rect, float sizeDeltaX);
    static void SetSizeDeltaY(Engine::UIRect& rect, float sizeDeltaY);
    // Size delta = the rect's current width and height.
    static void SetSizeDeltaFromRect(Engine::UIRect& rect);
    // Of the size delta.
    static float GetWidth(const Engine::UIRect& rect);
    static float GetHeight(const Engine::UIRect& rect);
    static float GetHalfWidth(const Engine::UIRect& rect);
    static float GetHalfHeight(const Engine::UIRect& rect);
    // Of the computed rect.
    static float GetWidthFromRect(const Engine::UIRect& rect);
    static float GetHeightFromRect(const Engine::UIRect& rect);
    static bool IsActiveSelf(const Engine::UIRect& rect);
    // None when the parent is missing or not a UI rect.
    static Engine::UIRect* GetParentRT(const Engine::UIRect& rect);
    // Appends the UI rect of every direct child of parent that is active by its own flag, in
    // child order (after emptying the list when isClearList); children that are not UI objects
    // are left out.
    static void AddDirectChildrenFromParent(std::vector<Engine::UIRect*>& childrenList, const Engine::Transform& parent,
                                            bool isClearList);
    // Exact comparisons.
    static bool IsPivotTopCenter(const Engine::UIRect& rect);
    static bool IsPivotMiddleCenter(const Engine::UIRect& rect);
    static bool IsPivotTopLeft(const Engine::UIRect& rect);
    // Pivot and both anchors.
    static void SetPivotMiddleCenter(Engine::UIRect& rect);
    static void SetPivotMiddleLeft(Engine::UIRect& rect);
    static void SetPivotMiddleRight(Engine::UIRect& rect);
};

} // namespace Quarrowe::Common::UxLibrary
