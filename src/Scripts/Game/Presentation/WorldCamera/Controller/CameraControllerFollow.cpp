/*
 * Stores what to follow and where on the screen it may be, then shifts the pan point a little each
 * frame until the target is back in that area. Each step works out where the camera would have to
 * stand to see the target at the border, and turns that place into a pan point. Angles and zoom
 * distance are left alone.
 */
#include "Scripts/Game/Presentation/WorldCamera/Controller/CameraControllerFollow.h"

#include <cmath>

#include "Engine/Math/Mathf.h"
#include "Engine/Time.h"
#include "Scripts/Game/Presentation/WorldCamera/CameraData.h"
#include "Scripts/Game/Presentation/WorldCamera/ICamera.h"

namespace Game::Presentation::Camera {

void CameraControllerFollow::StartFollowing(Engine::Transform* followObject) {
    StartFollowing(followObject, true, GetCenterPointScreenRect(), false, true);
}

void CameraControllerFollow::FocusTo(Engine::Transform* followObject, const Engine::Vector2& screenOffset,
                                     bool autoDisableIfInPosition) {
    StartFollowing(followObject, true, GetCenterPointScreenRect(screenOffset), autoDisableIfInPosition, true);
}

// Replaces the whole follow state and moves nothing yet; the next active LateUpdateInternal takes
// the first step.
void CameraControllerFollow::StartFollowing(Engine::Transform* followObject, bool isWorldObject,
                                            const ScreenRect& screenRect, bool autoDisableIfInPosition,
                                            bool cancelable) {
    _follow = Engine::Ref<Engine::Transform>(followObject);
    _isWorldObject = isWorldObject;
    _screenRect = screenRect;
    _autoDisableIfInPosition = autoDisableIfInPosition;
    _cancelable = cancelable;
}

void CameraControllerFollow::LateUpdateInternal() {
    const Engine::Transform* target = _follow.Get();
    if (target == nullptr) return;
    Engine::Vector2 border;
    if (!LineRectIntersection2D(_screenRect, ToScreenPosition(*target, _isWorldObject), border)) return;
    const Engine::Vector3 cameraPosition = _cameraData.GetCameraPosition();
    const Engine::Vector3 forward = _cameraData.GetForward();
    // The line of sight through the border point. Placing the camera back along it from the
    // target, at the present distance, makes the target appear at that border point.
    const Engine::Vector3 direction = (ScreenToWorldPoint(border) - _camera.Position()).Normalized();
    const Engine::Vector3 targetPosition = ToWorldPosition(*target, _isWorldObject);
    const float distance = Engine::Vector3::Distance(targetPosition, cameraPosition);
    const Engine::Vector3 seenFrom = targetPosition - direction * distance;
    const float height = std::fabs(seenFrom.y);
    // Follows the view direction from the wanted camera place down to y = 0, since the state holds
    // a pan point and not a camera position: height 20 with forward.y -0.5 gives 40 units along
    // forward.
    const Engine::Vector3 goal = seenFrom + forward * (height / std::fabs(forward.y));
    const Engine::Vector3 before = _cameraData.PanPosition;
    // The clamp keeps a long frame from overshooting: 0.02 s covers 8 % of the way, 0.25 s or more
    // all of it.
    const float t = Engine::Mathf::Clamp01(WorldObjectFollowStrength * Engine::Time::DeltaTime());
    _cameraData.PanPosition = before + (goal - before) * t;
    // Measured from the point before this step, so the step that arrives still reports a movement.
    if (Engine::Vector3::Distance(before, goal) > 0.01F) {
        _camera.CameraMoved();
    } else if (_autoDisableIfInPosition) {
        StopFollowing();
    }
}

} // namespace Game::Presentation::Camera
