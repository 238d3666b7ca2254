/*
 * Turns a target transform into offsets, screen points or canvas points. The target queries first
 * ask whether it is a UI rectangle, which is answered from its own rectangle; a world object goes
 * through named child transforms and renderer bounds, in an order that differs between the top and
 * the centre. The canvas conversions branch on the render mode, since an overlay canvas already
 * works in screen coordinates and the others need a camera. There is no state between calls, and a
 * null target throws in the offset and on-screen queries.
 */
#include "Scripts/Game/Presentation/UI/Utils/TargetUtils.h"

#include "Engine/Camera.h"
#include "Engine/Math/Bounds.h"
#include "Engine/Screen.h"
#include "Engine/Transform.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/UIRect.h"
#include "Scripts/Game/Presentation/UI/Utils/RenderUtils.h"
#include "Scripts/Utils/CameraUtils.h"
#include "Scripts/Utils/TransformExtensions.h"
#include "Scripts/Utils/UIRectExtensions.h"
#include "System/Exception.h"

namespace Game::Presentation {

namespace {

// Turns a null pointer into an exception at the entry of a query, so the code after it can work
// with a reference.
const Engine::Transform& Require(const Engine::Transform* transform) {
    if (transform == nullptr) throw System::NullReferenceException();
    return *transform;
}

// Null for a world object, which is how the queries choose between their UI and world branches.
const Engine::UIRect* AsUi(const Engine::Transform* target) { return dynamic_cast<const Engine::UIRect*>(target); }

Engine::Vector3 Flat(const Engine::Vector2& v) { return Engine::Vector3(v.x, v.y, 0.0F); }

// Throws both when the canvas has no transform and when its transform is not a UI rectangle,
// because the cast gives null in either case.
const Engine::UIRect& CanvasRect(const Engine::Canvas& canvas) {
    const auto* rect = dynamic_cast<const Engine::UIRect*>(canvas.Transform());
    if (rect == nullptr) throw System::NullReferenceException();
    return *rect;
}

// The point of the canvas's rectangle under a screen point, seen through the canvas's camera,
// with the canvas's world z.
Engine::Vector3 OnCanvasPlane(const Engine::Canvas& canvas, const Engine::Vector2& screen) {
    const Engine::UIRect& rect = CanvasRect(canvas);
    Engine::Vector3 point;
    Engine::UIRectUtility::ScreenPointToWorldPointInRectangle(rect, screen, canvas.WorldCamera(), point);
    // Must follow the conversion, which fills the whole point: x and y of the hit are kept and
    // only z is replaced.
    point.z = rect.Position().z;
    return point;
}

} // namespace

// The out parameter is written on failure too: it becomes null, so a value the caller held there
// earlier is lost.
bool TargetUtils::TryFind(const Engine::Transform* target, const std::string& name, Engine::Transform*& transform) {
    const Engine::Transform& t = Require(target);
    if (t.Name() == name) {
        // The cast lets the target itself come back through the same mutable out parameter as a
        // found descendant; nothing is modified here.
        transform = const_cast<Engine::Transform*>(&t);
        return true;
    }
    transform = Utils::TransformExtensions::FindRecursive(&t, name);
    return transform != nullptr;
}

bool TargetUtils::TryGetVisualTransform(const Engine::Transform* target, Engine::Transform*& transform) {
    return TryFind(target, VisualTransformName, transform);
}

bool TargetUtils::TryGetMarkerTransform(const Engine::Transform* target, Engine::Transform*& transform) {
    return TryFind(target, MarkerTransformName, transform);
}

bool TargetUtils::TryGetTransformUpperPosition(const Engine::Transform* transform, Engine::Vector3& upper) {
    Engine::Bounds bounds;
    if (!RenderUtils::GetTransformRelativeBounds(transform, bounds)) {
        upper = Engine::Vector3::zero;
        return false;
    }
    // Extents are half sizes, so centre plus the y extent is the top face: a centre at height 1
    // with a y extent of 1 gives 2. x and z stay those of the centre.
    upper = bounds.Center() + Engine::Vector3(0.0F, bounds.Extents().y, 0.0F);
    return true;
}

bool TargetUtils::TryGetTransformCenterOffset(const Engine::Transform* transform, Engine::Vector3& center) {
    Engine::Bounds bounds;
    if (!RenderUtils::GetTransformRelativeBounds(transform, bounds)) {
        center = Engine::Vector3::zero;
        return false;
    }
    center = bounds.Center();
    return true;
}

// Tries the sources from most to least specific: the marker child, the top of the renderer bounds,
// the visual child raised by DefaultUpperOffset, then that raise alone. Changing the order changes
// where targets with several of them are marked.
Engine::Vector3 TargetUtils::GetObjectUpperOffset(const Engine::Transform* target) {
    const Engine::Transform& t = Require(target);
    if (const Engine::UIRect* ui = AsUi(&t)) return Flat(Utils::UIRectExtensions::GetObjectUpperPositionOnScreen(ui));
    Engine::Transform* found = nullptr;
    if (TryGetMarkerTransform(&t, found)) return found->Position() - t.Position();
    Engine::Vector3 upper;
    if (TryGetTransformUpperPosition(&t, upper)) return upper;
    const Engine::Vector3 raise(0.0F, DefaultUpperOffset, 0.0F);
    // With the visual child 0.5 above the target the result is 3.5 up; without that child it is 3.
    if (TryGetVisualTransform(&t, found)) return found->Position() - t.Position() + raise;
    return raise;
}

// Here the renderer bounds come first and the visual child is only the fallback; the marker child
// is not consulted. A world target with neither yields zero, meaning its own position.
Engine::Vector3 TargetUtils::GetObjectCenterOffset(const Engine::Transform* target) {
    const Engine::Transform& t = Require(target);
    // A UI target answers with its top-centre point here too, not its centre.
    if (const Engine::UIRect* ui = AsUi(&t)) return Flat(Utils::UIRectExtensions::GetObjectUpperPositionOnScreen(ui));
    Engine::Vector3 center;
    if (TryGetTransformCenterOffset(&t, center)) return center;
    Engine::Transform* visual = nullptr;
    if (TryGetVisualTransform(&t, visual)) return visual->Position() - t.Position();
    return Engine::Vector3::zero;
}

Engine::Vector3 TargetUtils::GetObjectCenterPositionOnScreen(const Engine::Transform* target,
                                                             const Engine::Vector3& fallbackPosition) {
    const Engine::Transform& t = Require(target);
    if (const Engine::UIRect* ui = AsUi(&t)) return Flat(Utils::UIRectExtensions::GetObjectCenterPositionOnScreen(ui));
    Engine::Vector3 center;
    // The result can be ignored because a failure sets the centre to zero, so the target's own
    // position is projected. The visual child is not tried here, unlike in GetObjectCenterOffset.
    TryGetTransformCenterOffset(&t, center);
    return Utils::CameraUtils::WorldToScreenPosition(Engine::Ref<Engine::Camera>(Engine::Camera::Main()),
                                                     t.Position() + center, fallbackPosition);
}

Engine::Vector3 TargetUtils::GetWorldPositionOnCanvas(const Engine::Canvas& canvas,
                                                      const Engine::Vector3& worldPosition,
                                                      const Engine::Camera& worldCamera) {
    // Two cameras can be involved: worldCamera takes the world point to the screen, then
    // OnCanvasPlane uses the canvas's own camera to come back from the screen to the canvas.
    const Engine::Vector3 screen = worldCamera.WorldToScreenPoint(worldPosition);
    // The projected z is a depth along the camera's view and has no meaning on an overlay, so it
    // is dropped.
    if (canvas.RenderMode() == Engine::RenderMode::ScreenSpaceOverlay) return Engine::Vector3(screen.x, screen.y, 0.0F);
    return OnCanvasPlane(canvas, Engine::Vector2(screen.x, screen.y));
}

Engine::Vector3 TargetUtils::GetScreenPositionOnCanvas(const Engine::Canvas& canvas,
                                                       const Engine::Vector2& screenPosition) {
    if (canvas.RenderMode() == Engine::RenderMode::ScreenSpaceOverlay) return Flat(screenPosition);
    return OnCanvasPlane(canvas, screenPosition);
}

// The opposite direction of GetScreenPositionOnCanvas. Outside overlay mode the canvas must have a
// camera, otherwise this throws; the returned z is then the camera depth, not 0.
Engine::Vector3 TargetUtils::GetCanvasToScreenPosition(const Engine::Canvas& canvas,
                                                       const Engine::Vector3& canvasPosition) {
    if (canvas.RenderMode() == Engine::RenderMode::ScreenSpaceOverlay)
        return Engine::Vector3(canvasPosition.x, canvasPosition.y, 0.0F);
    const Engine::Camera* camera = canvas.WorldCamera();
    if (camera == nullptr) throw System::NullReferenceException();
    return camera->WorldToScreenPoint(canvasPosition);
}

Engine::Vector2 TargetUtils::GetPositionOnScreen(ScreenPosition screenPosition) {
    // Scales with the current screen height: at 1080 pixels the shift is 189, up for above and
    // down for below. Any other enum value gives no shift.
    const float shift = static_cast<float>(Engine::Screen::Height()) * ScreenHeightPercents;
    switch (screenPosition) {
    case ScreenPosition::AboveScreenCenter: return Engine::Vector2(0.0F, shift);
    case ScreenPosition::BelowScreenCenter: return Engine::Vector2(0.0F, -shift);
    case ScreenPosition::ScreenCenter: break;
    }
    return Engine::Vector2(0.0F, 0.0F);
}

} // namespace Game::Presentation
