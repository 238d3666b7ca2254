#pragma once
// Base of the world camera's controllers: plain objects that the world camera runs once per frame,
// each changing the shared camera data, with the screen and ground-plane helpers they share.
// Screen points are pixels from the bottom-left corner; a screen rectangle is given by its centre
// and its size.
#include "Engine/Math/Plane.h"
#include "Engine/Math/Ray.h"
#include "Engine/Math/Rect.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Math/Vector4.h"

namespace Engine {
class Transform;
}

namespace Game::Presentation::Camera {

class ICamera;

// Centre x, y and size of a rectangle on the screen.
struct ScreenRect {
    float x = 0.0F;
    float y = 0.0F;
    float width = 0.0F;
    float height = 0.0F;
    bool operator==(const ScreenRect&) const = default;
};

class CameraController {
public:
    static constexpr float MAX_RAY_Y = -0.01F;

    virtual ~CameraController() = default;
    CameraController(const CameraController&) = delete;
    CameraController& operator=(const CameraController&) = delete;

    bool Active = true;

    // The world camera's entry: the step runs only while the main camera's object is active in the
    // hierarchy and the controller is active.
    void LateUpdate();
    virtual void Activate() { Active = true; }
    void Deactivate() noexcept { Active = false; }
    void StopFollowing();

    // The ground point under the screen point. A ray at or above the horizon is bent down to
    // y = -0.01 so that it meets the ground far away. On failure positionOnPlane is left as given.
    bool GetPlaneIntersectionPoint(const Engine::Vector2& screenPosition, Engine::Vector3& positionOnPlane) const;
    bool GetPlaneIntersectionPoint(const Engine::Ray& ray, Engine::Vector3& positionOnPlane) const;
    // The ground point, or zero when there is none.
    Engine::Vector3 ScreenToWorldPoint(const Engine::Vector2& screenPosition) const;
    // A world object's position, or a screen position (the target's x and y) turned into a ground point.
    Engine::Vector3 ToWorldPosition(const Engine::Transform& target, bool isWorld) const;
    Engine::Vector2 ToScreenPosition(const Engine::Transform& target, bool isWorld) const;
    Engine::Vector2 GetScreenIntersectionPoint(const Engine::Vector3& worldPosition) const;
    ScreenRect GetCenterPointScreenRect() const;
    ScreenRect GetCenterPointScreenRect(const Engine::Vector2& screenOffset) const;
    // The screen less the percents (left, bottom, right, top) of its width and height.
    ScreenRect GetSoftBorderScreenRect(const Engine::Vector4& softBorderPercents) const;
    // Where the line from the rectangle's centre to the point leaves the rectangle; false, with
    // intersection untouched, when the point lies inside.
    static bool LineRectIntersection2D(const ScreenRect& rect, const Engine::Vector2& lineStartPoint,
                                       Engine::Vector2& intersection);

protected:
    CameraController(ICamera& camera, const Engine::Plane& referencePlane)
        : _camera(camera), _referencePlane(referencePlane) {}
    virtual void LateUpdateInternal() = 0;

    ICamera& _camera;
    Engine::Plane _referencePlane;
};

} // namespace Game::Presentation::Camera
