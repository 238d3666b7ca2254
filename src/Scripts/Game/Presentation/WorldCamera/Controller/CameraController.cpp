/*
 * Gives the controllers a gated per-frame step and the geometry for going between screen pixels
 * and the ground. Screen points become rays through the camera, and the rays are cut with the
 * reference plane; the other direction projects world points to pixels. The rectangle helpers work
 * on pixels alone and tell a controller whether a point lies outside a screen area and where the
 * line to it crosses the edge.
 */
#include "Scripts/Game/Presentation/WorldCamera/Controller/CameraController.h"

#include <cmath>

#include "Engine/Camera.h"
#include "Engine/Math/Mathf.h"
#include "Engine/SceneObject.h"
#include "Engine/Transform.h"
#include "Scripts/Game/Presentation/WorldCamera/ICamera.h"

namespace Game::Presentation::Camera {

// A skipped step is not made up for later: whatever a controller has gathered from gestures stays
// in its fields until a call passes these tests.
void CameraController::LateUpdate() {
    const Engine::Camera* raw = _camera.RawCamera();
    if (raw == nullptr || !raw->SceneObject()->ActiveInHierarchy() || !Active) return;
    LateUpdateInternal();
}

void CameraController::StopFollowing() { _camera.StopFollowing(); }

bool CameraController::GetPlaneIntersectionPoint(const Engine::Vector2& screenPosition,
                                                 Engine::Vector3& positionOnPlane) const {
    return GetPlaneIntersectionPoint(_camera.ScreenPointToRay(screenPosition), positionOnPlane);
}

bool CameraController::GetPlaneIntersectionPoint(const Engine::Ray& ray, Engine::Vector3& positionOnPlane) const {
    Engine::Vector3 origin = ray.Origin();
    Engine::Vector3 direction = ray.Direction();
    // Changing y alone before normalising keeps the compass heading, so a finger above the horizon
    // still gives a far point in the direction it points to.
    if (direction.y >= MAX_RAY_Y) direction = Engine::Vector3(direction.x, MAX_RAY_Y, direction.z).Normalized();
    // The plane test itself, on the direction as it stands (the ray type would normalise it again).
    const float along = Engine::Vector3::Dot(direction, _referencePlane.Normal());
    if (Engine::Mathf::Approximately(along, 0.0F)) return false;
    // Solves normal · (origin + direction * t) + planeDistance = 0 for t. With an upward normal,
    // plane distance 0, origin height 10 and direction.y -0.5, t is 20.
    const float distance = (-Engine::Vector3::Dot(origin, _referencePlane.Normal()) - _referencePlane.Distance()) / along;
    // Rejects a plane behind the origin or through it; written as a negation, the test turns away
    // NaN as well.
    if (!(distance > 0.0F)) return false;
    positionOnPlane = origin + direction * distance;
    return true;
}

// A miss and a hit at the world origin look alike here. A caller that must tell them apart needs
// the bool overload, as CameraControllerPan::OnDrag does for its previous point.
Engine::Vector3 CameraController::ScreenToWorldPoint(const Engine::Vector2& screenPosition) const {
    Engine::Vector3 point = Engine::Vector3::zero;
    return GetPlaneIntersectionPoint(screenPosition, point) ? point : Engine::Vector3::zero;
}

Engine::Vector3 CameraController::ToWorldPosition(const Engine::Transform& target, bool isWorld) const {
    const Engine::Vector3 position = target.Position();
    if (isWorld) return position;
    return ScreenToWorldPoint(Engine::Vector2(position.x, position.y));
}

Engine::Vector2 CameraController::ToScreenPosition(const Engine::Transform& target, bool isWorld) const {
    const Engine::Vector3 position = target.Position();
    if (isWorld) return _camera.WorldToScreenPoint(position);
    return {position.x, position.y};
}

Engine::Vector2 CameraController::GetScreenIntersectionPoint(const Engine::Vector3& worldPosition) const {
    return _camera.WorldToScreenPoint(worldPosition);
}

ScreenRect CameraController::GetCenterPointScreenRect() const {
    // With size 1 x 1, LineRectIntersection2D takes a point as inside only when it is less than
    // half a pixel from the centre on both axes.
    return {_camera.PixelWidth() * 0.5F, _camera.PixelHeight() * 0.5F, 1.0F, 1.0F};
}

ScreenRect CameraController::GetCenterPointScreenRect(const Engine::Vector2& screenOffset) const {
    ScreenRect rect = GetCenterPointScreenRect();
    rect.x += screenOffset.x;
    rect.y += screenOffset.y;
    return rect;
}

ScreenRect CameraController::GetSoftBorderScreenRect(const Engine::Vector4& percents) const {
    const float w = _camera.PixelWidth();
    const float h = _camera.PixelHeight();
    const float left = percents.x * w / 100.0F;
    const float bottom = percents.y * h / 100.0F;
    const float right = percents.z * w / 100.0F;
    const float top = percents.w * h / 100.0F;
    return {w * 0.5F - (left - right) * 0.5F, h * 0.5F - (bottom - top) * 0.5F, w - left - right, h - bottom - top};
}

bool CameraController::LineRectIntersection2D(const ScreenRect& rect, const Engine::Vector2& p,
                                              Engine::Vector2& intersection) {
    const float dx = std::fabs(p.x - rect.x);
    const float dy = std::fabs(p.y - rect.y);
    // Both comparisons are strict, so a point exactly on the edge counts as outside and yields an
    // intersection.
    if (dx < rect.width / 2.0F && dy < rect.height / 2.0F) return false;
    // Straight above or below the centre the slope is infinite: the line leaves through the top or
    // bottom edge.
    float ex = 0.0F;
    float ey = rect.height / 2.0F;
    const float s = dx > 0.0F ? dy / dx : 0.0F;
    // This case has to come before the slope comparison: s is 0 here, which would otherwise select
    // the side edge.
    if (dx <= 0.0F) {
        ex = 0.0F;
    } else if (s <= rect.height / rect.width) {
        // Flatter than the diagonal, so the line leaves through a side. For a 200 x 100 rectangle
        // centred on (500, 500) and the point (800, 560), s is 0.2, ex 100 and ey 20, giving (600,
        // 520).
        ex = rect.width / 2.0F;
        ey = rect.width * s / 2.0F;
    } else {
        // Steeper than the diagonal: in the same rectangle the point (530, 800) has s = 10, so ex
        // is 5 and ey 50, giving (505, 550).
        ex = rect.height / (2.0F * s);
        ey = rect.height / 2.0F;
    }
    intersection = Engine::Vector2(p.x < rect.x ? rect.x - ex : rect.x + ex, p.y < rect.y ? rect.y - ey : rect.y + ey);
    return true;
}

} // namespace Game::Presentation::Camera
