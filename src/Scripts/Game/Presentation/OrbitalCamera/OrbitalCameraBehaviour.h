#pragma once
// A free camera orbiting a target at a distance, for looking at one object from every side:
// dragging turns it (the vertical angle kept within its bounds), pinching or scrolling changes the
// distance. The turn follows the drag with a critically damped smoothing, always the short way
// round.
//
// Placement: with vertical angle v, horizontal angle h (degrees) and distance z the camera stands
// at target + (z cos v sin h, z sin v, z cos v cos h), looking at the target. Angles are kept in
// (-180, 180].
#include "Engine/Camera.h"
#include "Engine/Component.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Ref.h"
#include "Engine/Transform.h"

namespace Game::Presentation::OrbitalCamera {

class OrbitalCameraBehaviour final : public Engine::Cloneable<OrbitalCameraBehaviour> {
public:
    // Zoom change per screen point of change in the distance between two fingers, before _zoomSpeed.
    static constexpr float PinchZoomPerPoint = 0.01F;

    OrbitalCameraBehaviour() = default;
    OrbitalCameraBehaviour(const OrbitalCameraBehaviour&) = default;

    // Scene values.
    Engine::Ref<Engine::Transform> _target;
    float _rotateSensitivity = 1.0F;
    float _minZoom = 1.0F;
    float _maxZoom = 10.0F;
    float currentZoom = 5.0F;
    float _zoomSpeed = 1.0F;
    float _minVerticalRotation = -60.0F;
    float _maxVerticalRotation = 60.0F;
    float _rotationSmoothTime = 0.12F;

    void Init(Engine::Transform* target);
    // As a one-finger move by delta screen points.
    void RotateCamera(const Engine::Vector2& delta);
    // Distance minus _zoomSpeed x delta, within the bounds; the camera is placed at once.
    void ZoomCamera(float delta);
    Engine::Transform* GetTarget() const { return _target.Get(); }

    float DesiredHorizontalAngle() const noexcept { return _desiredHorizontalAngle; }
    float DesiredVerticalAngle() const noexcept { return _desiredVerticalAngle; }
    // x vertical, y horizontal.
    Engine::Vector2 CurrentRotation() const noexcept { return _currentRotation; }

    std::string TypeName() const override { return "OrbitalCameraBehaviour"; }
    void RemapReferences(const Engine::ReferenceMap& map) override { map(_target); }

protected:
    void Awake() override;
    void Update() override;

private:
    void ReadTouches();
    void ReadMouse();
    void SetZoom(float zoom);
    void PlaceCamera();

    Engine::Ref<Engine::Camera> _camera;
    float _desiredHorizontalAngle = 0.0F;
    float _desiredVerticalAngle = 0.0F;
    Engine::Vector2 _currentRotation;
    Engine::Vector2 _rotationVelocity;
    Engine::Vector2 lastPanPosition;
    bool _isDragging = false;
};

} // namespace Game::Presentation::OrbitalCamera
