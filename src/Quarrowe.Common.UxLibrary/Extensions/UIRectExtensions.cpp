/*
 * Moves, sizes and pivots UI rects, and collects the active rects below a parent. The engine's
 * setters take a whole vector, so the single-axis methods read the current value, replace one
 * component and write both back, leaving the other axis as it was. Positions here are anchored
 * positions, and sizes come either from the size delta or from the computed rectangle. No state is
 * kept between calls: the rect itself holds it all.
 */
#include "Quarrowe.Common.UxLibrary/Extensions/UIRectExtensions.h"

#include "Engine/SceneObject.h"
#include "Engine/UI/UIRect.h"

namespace Quarrowe::Common::UxLibrary {

namespace {

// Giving both anchors the same point leaves no anchor span, and the pivot sits on that point too.
// Anchored position and size delta are not written here, so a caller that needs particular values
// sets them itself.
void SetPivotAndAnchors(Engine::UIRect& rect, const Engine::Vector2& point) {
    rect.SetPivot(point);
    rect.SetAnchorMin(point);
    rect.SetAnchorMax(point);
}

// No tolerance: a pivot of 0.5 matches 0.5F, while 0.5001 does not. The values compared in this
// file (0, 0.5 and 1) are exact in binary floating point.
bool Exactly(const Engine::Vector2& a, float x, float y) { return a.x == x && a.y == y; }

} // namespace

void UIRectExtensions::SetPosition(Engine::UIRect& rect, const Engine::Vector2& position) {
    rect.SetAnchoredPosition(position);
}

// Relative to the current position, so repeated calls add up: (10, 5) shifted by (3, -2) becomes
// (13, 3), and a second call gives (16, 1).
void UIRectExtensions::ShiftPosition(Engine::UIRect& rect, const Engine::Vector2& offset) {
    const Engine::Vector2 at = rect.AnchoredPosition();
    rect.SetAnchoredPosition(Engine::Vector2(at.x + offset.x, at.y + offset.y));
}

void UIRectExtensions::ShiftPositionX(Engine::UIRect& rect, float shiftValue) {
    const Engine::Vector2 at = rect.AnchoredPosition();
    rect.SetAnchoredPosition(Engine::Vector2(at.x + shiftValue, at.y));
}

void UIRectExtensions::SetPositionToZero(Engine::UIRect& rect) { rect.SetAnchoredPosition(Engine::Vector2(0, 0)); }

void UIRectExtensions::SetPositionX(Engine::UIRect& rect, float newPositionX) {
    rect.SetAnchoredPosition(Engine::Vector2(newPositionX, rect.AnchoredPosition().y));
}

void UIRectExtensions::SetPositionY(Engine::UIRect& rect, float newPositionY) {
    rect.SetAnchoredPosition(Engine::Vector2(rect.AnchoredPosition().x, newPositionY));
}

float UIRectExtensions::GetPositionX(const Engine::UIRect& rect) { return rect.AnchoredPosition().x; }
float UIRectExtensions::GetPositionY(const Engine::UIRect& rect) { return rect.AnchoredPosition().y; }

void UIRectExtensions::SetSizeDeltaX(Engine::UIRect& rect, float sizeDeltaX) {
    rect.SetSizeDelta(Engine::Vector2(sizeDeltaX, rect.SizeDelta().y));
}

void UIRectExtensions::SetSizeDeltaY(Engine::UIRect& rect, float sizeDeltaY) {
    rect.SetSizeDelta(Engine::Vector2(rect.SizeDelta().x, sizeDeltaY));
}

// Replaces a size measured relative to the anchors with the absolute width and height of the
// computed rectangle.
void UIRectExtensions::SetSizeDeltaFromRect(Engine::UIRect& rect) {
    const Engine::Rect r = rect.Rect();
    rect.SetSizeDelta(Engine::Vector2(r.width, r.height));
}

float UIRectExtensions::GetWidth(const Engine::UIRect& rect) { return rect.SizeDelta().x; }
float UIRectExtensions::GetHeight(const Engine::UIRect& rect) { return rect.SizeDelta().y; }
// Half of the size delta, not of the computed rectangle: a size delta of 120 gives 60.
float UIRectExtensions::GetHalfWidth(const Engine::UIRect& rect) { return rect.SizeDelta().x * 0.5F; }
float UIRectExtensions::GetHalfHeight(const Engine::UIRect& rect) { return rect.SizeDelta().y * 0.5F; }
float UIRectExtensions::GetWidthFromRect(const Engine::UIRect& rect) { return rect.Rect().width; }
float UIRectExtensions::GetHeightFromRect(const Engine::UIRect& rect) { return rect.Rect().height; }
bool UIRectExtensions::IsActiveSelf(const Engine::UIRect& rect) { return rect.SceneObject()->ActiveSelf(); }

Engine::UIRect* UIRectExtensions::GetParentRT(const Engine::UIRect& rect) { return rect.ParentRect(); }

void UIRectExtensions::AddDirectChildrenFromParent(std::vector<Engine::UIRect*>& childrenList,
                                                   const Engine::Transform& parent, bool isClearList) {
    // Without clearing, earlier entries stay and nothing checks for duplicates, so a second call
    // with the same parent lists its children twice. The list only borrows the rects.
    if (isClearList) childrenList.clear();
    for (int i = 0; i < parent.ChildCount(); ++i) {
        Engine::Transform* child = parent.GetChild(i);
        // The child's own flag decides, so children switched on under an inactive parent are still
        // collected.
        if (!child->SceneObject()->ActiveSelf()) continue;
        // A child that is not a UI object has no rect to give and is left out.
        if (auto* rect = dynamic_cast<Engine::UIRect*>(child)) childrenList.push_back(rect);
    }
}

bool UIRectExtensions::IsPivotTopCenter(const Engine::UIRect& rect) { return Exactly(rect.Pivot(), 0.5F, 1.0F); }
bool UIRectExtensions::IsPivotMiddleCenter(const Engine::UIRect& rect) { return Exactly(rect.Pivot(), 0.5F, 0.5F); }
bool UIRectExtensions::IsPivotTopLeft(const Engine::UIRect& rect) { return Exactly(rect.Pivot(), 0.0F, 1.0F); }

void UIRectExtensions::SetPivotMiddleCenter(Engine::UIRect& rect) {
    SetPivotAndAnchors(rect, Engine::Vector2(0.5F, 0.5F));
}
void UIRectExtensions::SetPivotMiddleLeft(Engine::UIRect& rect) {
    SetPivotAndAnchors(rect, Engine::Vector2(0.0F, 0.5F));
}
void UIRectExtensions::SetPivotMiddleRight(Engine::UIRect& rect) {
    SetPivotAndAnchors(rect, Engine::Vector2(1.0F, 0.5F));
}

} // namespace Quarrowe::Common::UxLibrary
