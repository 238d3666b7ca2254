/*
 * Keeps two sets of angles: the desired ones, which input changes at once, and the current ones,
 * from which the camera is placed. Each Update reads touches or the mouse, eases the current
 * angles towards the desired ones and then places the camera. Zoom has no such easing and takes
 * effect at the next placement. Init must run with a target before the angles mean anything, since
 * it derives both sets from where the camera stands.
 */
#include "Scripts/Game/Presentation/OrbitalCamera/OrbitalCameraBehaviour.h"

#include <limits>

#include "Engine/Input/Input.h"
#include "Engine/Math/Mathf.h"
#include "Engine/SceneObject.h"
#include "Engine/Time.h"

namespace Game::Presentation::OrbitalCamera {

namespace {

// Into (-180, 180].
float Wrap(float degrees) {
    // Repeat yields [0, 360), so 190 becomes 370, then 10, then -170. Exactly -180 stays -180 here
    // and is moved to 180 by the next line.
    float wrapped = Engine::Mathf::Repeat(degrees + 180.0F, 360.0F) - 180.0F;
    if (wrapped <= -180.0F) wrapped += 360.0F;
    return wrapped;
}

} // namespace

void OrbitalCameraBehaviour::Awake() {
    _camera = Engine::Ref<Engine::Camera>(GetComponent<Engine::Camera>());
    if (Engine::Transform* target = _target.Get()) Init(target);
}

void OrbitalCameraBehaviour::Init(Engine::Transform* target) {
    _target = Engine::Ref<Engine::Transform>(target);
    // The zoom is brought within its bounds even when there is no target; the angles are then left
    // alone.
    currentZoom = Engine::Mathf::Clamp(currentZoom, _minZoom, _maxZoom);
    if (target == nullptr) return;
    const Engine::Vector3 d = target->Position() - Transform()->Position();
    const float distance = d.Magnitude();
    const float horizontal = Engine::Mathf::Atan2(d.x, d.z) * Engine::Mathf::Rad2Deg;
    // A camera sitting on the target has no direction, so the division is skipped and the angle is
    // 0. The clamp keeps rounding from pushing the ratio past 1, where the arcsine is undefined.
    const float vertical = distance > 0.0F ? -Engine::Mathf::Asin(Engine::Mathf::Clamp(d.y / distance, -1.0F, 1.0F)) *
                                                 Engine::Mathf::Rad2Deg
                                           : 0.0F;
    _currentRotation = Engine::Vector2(
        Engine::Mathf::Clamp(vertical, _minVerticalRotation, _maxVerticalRotation), horizontal);
    PlaceCamera();
    const Engine::Vector3 euler = Transform()->EulerAngles();
    // The angles are read back from the placed camera. The horizontal one above pointed from
    // camera to target, so the view back differs from it by half a turn: a camera starting at z -5
    // before a target at the origin is first put at z +5, reads 180, and the next placement
    // returns it to -5.
    _currentRotation = Engine::Vector2(Wrap(euler.x), Wrap(euler.y));
    _desiredVerticalAngle = Engine::Mathf::Clamp(_currentRotation.x, _minVerticalRotation, _maxVerticalRotation);
    _desiredHorizontalAngle = _currentRotation.y;
    // Speed left from an earlier target would otherwise carry into the first smoothed frames.
    _rotationVelocity = Engine::Vector2();
}

void OrbitalCameraBehaviour::RotateCamera(const Engine::Vector2& delta) {
    // Only the desired angles change here; Update does the turning. With sensitivity 1, a drag of
    // 20 from 170 gives 190, stored as -170.
    _desiredHorizontalAngle = Wrap(_desiredHorizontalAngle + delta.x * _rotateSensitivity);
    _desiredVerticalAngle = Engine::Mathf::Clamp(_desiredVerticalAngle - delta.y * _rotateSensitivity,
                                                 _minVerticalRotation, _maxVerticalRotation);
}

void OrbitalCameraBehaviour::ZoomCamera(float delta) {
    SetZoom(currentZoom - _zoomSpeed * delta);
    PlaceCamera();
}

void OrbitalCameraBehaviour::SetZoom(float zoom) { currentZoom = Engine::Mathf::Clamp(zoom, _minZoom, _maxZoom); }

void OrbitalCameraBehaviour::Update() {
    // While a finger is down the mouse is not read at all.
    if (Engine::Input::TouchCount() > 0) {
        ReadTouches();
    } else {
        ReadMouse();
    }
    const float dt = Engine::Time::DeltaTime();
    const float infinity = std::numeric_limits<float>::infinity();
    // The velocity fields are updated by the smoothing and must survive between frames; the
    // infinite limit leaves the turning speed uncapped.
    const float vertical = Engine::Mathf::SmoothDampAngle(_currentRotation.x, _desiredVerticalAngle,
                                                          _rotationVelocity.x, _rotationSmoothTime, infinity, dt);
    const float horizontal = Engine::Mathf::SmoothDampAngle(_currentRotation.y, _desiredHorizontalAngle,
                                                            _rotationVelocity.y, _rotationSmoothTime, infinity, dt);
    _currentRotation = Engine::Vector2(Wrap(vertical), Wrap(horizontal));
    // Placing on every frame also follows a moving target and applies a zoom changed by scrolling.
    PlaceCamera();
}

void OrbitalCameraBehaviour::ReadTouches() {
    const int count = Engine::Input::TouchCount();
    if (count == 1) {
        const Engine::Touch touch = Engine::Input::GetTouch(0);
        if (touch.phase == Engine::TouchPhase::Moved) RotateCamera(touch.deltaPosition);
        return;
    }
    // Two fingers: the change in the distance between them this frame zooms (apart = closer).
    const Engine::Touch first = Engine::Input::GetTouch(0);
    const Engine::Touch second = Engine::Input::GetTouch(1);
    if (first.phase != Engine::TouchPhase::Moved && second.phase != Engine::TouchPhase::Moved) return;
    const float now = (first.position - second.position).Magnitude();
    // Subtracting each finger's own movement gives last frame's gap. If it grew from 200 to 250
    // points at zoom speed 1, the distance drops by 50 x 0.01 = 0.5.
    const float before =
        ((first.position - first.deltaPosition) - (second.position - second.deltaPosition)).Magnitude();
    SetZoom(currentZoom - (now - before) * PinchZoomPerPoint * _zoomSpeed);
    PlaceCamera();
}

void OrbitalCameraBehaviour::ReadMouse() {
    const Engine::Vector3 mouse = Engine::Input::MousePosition();
    const Engine::Vector2 pointer(mouse.x, mouse.y);
    if (Engine::Input::GetMouseButtonDown(0)) {
        _isDragging = true;
        // The press only records the starting point, so the first drag step is measured from there
        // and not from an old position.
        lastPanPosition = pointer;
    } else if (_isDragging && Engine::Input::GetMouseButton(0)) {
        RotateCamera(pointer - lastPanPosition);
        lastPanPosition = pointer;
    }
    if (Engine::Input::GetMouseButtonUp(0)) _isDragging = false;
    const float scroll = Engine::Input::MouseScrollDelta().y;
    if (scroll != 0.0F) SetZoom(currentZoom - scroll * _zoomSpeed * _zoomSpeed);
}

void OrbitalCameraBehaviour::PlaceCamera() {
    const Engine::Transform* target = _target.Get();
    if (target == nullptr) return;
    // Uses the current angles, not the desired ones. Distance 5 with vertical 0 and horizontal 90
    // gives an offset of (5, 0, 0).
    const float v = _currentRotation.x * Engine::Mathf::Deg2Rad;
    const float h = _currentRotation.y * Engine::Mathf::Deg2Rad;
    const float z = currentZoom;
    const Engine::Vector3 offset(z * Engine::Mathf::Cos(v) * Engine::Mathf::Sin(h), z * Engine::Mathf::Sin(v),
                                 z * Engine::Mathf::Cos(v) * Engine::Mathf::Cos(h));
    Transform()->SetPosition(target->Position() + offset);
    // Must follow the move, because the viewing direction depends on the new position.
    Transform()->LookAt(*target);
}

} // namespace Game::Presentation::OrbitalCamera
