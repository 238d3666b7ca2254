/*
 * Computes points and bounds of a UI rect from its world position, pivot and scaled size. The
 * position is where the pivot sits, so each result is the position moved by a fraction of the
 * size. This assumes an unrotated rect.
 */
#include "Scripts/Utils/UIRectExtensions.h"

#include "Engine/UI/UIRect.h"
#include "System/Exception.h"

namespace Utils {

namespace {

const Engine::UIRect& Require(const Engine::UIRect* rect) {
    if (rect == nullptr) throw System::NullReferenceException();
    return *rect;
}

Engine::Vector2 ScaledSize(const Engine::UIRect& rect) {
    const Engine::Rect local = rect.Rect();
    const Engine::Vector3 scale = rect.LossyScale();
    return Engine::Vector2(local.width * scale.x, local.height * scale.y);
}

Engine::Vector2 PointAt(const Engine::UIRect& rect, const Engine::Vector2& target) {
    const Engine::Vector3 position = rect.Position();
    const Engine::Vector2 size = ScaledSize(rect);
    const Engine::Vector2 pivot = rect.Pivot();
    // With position.x 100, width 200, pivot.x 0 and target.x 0.5, x is 100 - 200 * (0 - 0.5) =
    // 200, the middle of a rect that starts at 100.
    return Engine::Vector2(position.x - size.x * (pivot.x - target.x), position.y - size.y * (pivot.y - target.y));
}

} // namespace

Engine::Vector2 UIRectExtensions::GetObjectCenterPositionOnScreen(const Engine::UIRect* rect) {
    return PointAt(Require(rect), CenterPivot);
}

Engine::Vector2 UIRectExtensions::GetObjectUpperPositionOnScreen(const Engine::UIRect* rect) {
    return PointAt(Require(rect), UpperPivot);
}

Engine::Rect UIRectExtensions::GetObjectRectOnScreen(const Engine::UIRect* rect) {
    const Engine::UIRect& r = Require(rect);
    const Engine::Vector3 position = r.Position();
    const Engine::Vector2 size = ScaledSize(r);
    const Engine::Vector2 pivot = r.Pivot();
    // The corner is the point at target (0, 0): position.x 300, width 200 and pivot.x 0.5 give a
    // left edge of 200.
    return Engine::Rect(position.x - size.x * pivot.x, position.y - size.y * pivot.y, size.x, size.y);
}

} // namespace Utils
