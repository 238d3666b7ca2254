/*
 * Keeps a camera rig as plain numbers (distance, tilt, rotation, focus offset) and writes them to
 * transforms. Changes to the distance or the angles end in UpdateSpring, which turns this
 * transform and sets the arm's length, while PlacePivot handles the position separately in each
 * late update. Init copies the preset's values, so later changes to the rig's numbers leave the
 * preset as it was.
 */
#include "Scripts/Game/Presentation/WorldCamera/VirtualCamera/VirtualCameraBehaviour.h"

#include "Engine/Math/Mathf.h"

namespace Game::Presentation::Camera {

namespace {

// Euler degrees in 0..360.
float Wrap360(float degrees) { return Engine::Mathf::Repeat(degrees, 360.0F); }

} // namespace

// Only references passed here can be remapped, so a new Ref field needs its own line.
void VirtualCameraBehaviour::RemapReferences(const Engine::ReferenceMap& map) {
    map(_virtualCamera);
    map(_cameraSpringArm);
    map(_transformToFocus);
}

void VirtualCameraBehaviour::Init(Engine::Transform* transformToFocus, const IVirtualCamera& preset,
                                  const Engine::Vector3& focusOffset) {
    _transformToFocus = Engine::Ref<Engine::Transform>(transformToFocus);
    _focusOffset = focusOffset;
    _rotation = preset.GetRotation();
    _tilt = preset.GetTilt();
    _tiltMin = preset.GetTiltMin();
    _tiltMax = preset.GetTiltMax();
    _distance = preset.GetDistance();
    _distanceMin = preset.GetDistanceMin();
    _distanceMax = preset.GetDistanceMax();
    Engine::VirtualCamera* own = _virtualCamera.Get();
    const Engine::VirtualCamera* template_ = preset.GetVirtualCamera();
    // The numbers above are taken over even when either camera is absent; only the local pose and
    // the lens need both.
    if (own != nullptr && template_ != nullptr) {
        own->Transform()->SetLocalPosition(template_->Transform()->LocalPosition());
        own->Transform()->SetLocalRotation(template_->Transform()->LocalRotation());
        own->SetLens(template_->Lens());
    }
    if (own != nullptr) own->SetPriority(ActivePriority);
    UpdateSpring();
    PlacePivot();
}

void VirtualCameraBehaviour::UpdateSpring() {
    // The distance is the arm's offset along its local z: distance 12 gives z -12.
    if (Engine::Transform* arm = _cameraSpringArm.Get()) arm->SetLocalPosition(Engine::Vector3(0.0F, 0.0F, -_distance));
    Transform()->SetRotation(Engine::Quaternion::Euler(_tilt, _rotation, 0.0F));
}

void VirtualCameraBehaviour::PlacePivot() {
    // Without a focus the rig stays where it is.
    if (const Engine::Transform* focus = _transformToFocus.Get()) Transform()->SetPosition(focus->Position() + _focusOffset);
}

// Computed from the focus, so it is current even before the late update has moved this transform.
Engine::Vector3 VirtualCameraBehaviour::PivotPosition() const {
    if (const Engine::Transform* focus = _transformToFocus.Get()) return focus->Position() + _focusOffset;
    return Transform()->Position();
}

void VirtualCameraBehaviour::LateUpdate() { PlacePivot(); }

// Takes the value as given, so the caller does any clamping; AddDistance clamps by itself.
void VirtualCameraBehaviour::SetDistance(float d) {
    _distance = d;
    UpdateSpring();
}

void VirtualCameraBehaviour::AddDistance(float d) {
    // With a maximum of 20, a distance of 18 plus 5 stops at 20.
    _distance = Engine::Mathf::Clamp(_distance + d, _distanceMin, _distanceMax);
    UpdateSpring();
}

void VirtualCameraBehaviour::AddTilt(float t) {
    _tilt = Engine::Mathf::Clamp(_tilt + t, _tiltMin, _tiltMax);
    UpdateSpring();
}

void VirtualCameraBehaviour::SetTilt(float t) {
    _tilt = t;
    UpdateSpring();
}

void VirtualCameraBehaviour::SetRotation(float r) {
    _rotation = r;
    UpdateSpring();
}

void VirtualCameraBehaviour::AddRotation(float r) {
    _rotation += r;
    UpdateSpring();
}

void VirtualCameraBehaviour::SetRotationAndTilt(const Engine::Quaternion& rotation) {
    // Roll is dropped and the angles are stored within 0..360, so a turn of -90 is kept as 270;
    // the tilt limits are not applied here.
    const Engine::Vector3 euler = rotation.EulerAngles();
    _tilt = Wrap360(euler.x);
    _rotation = Wrap360(euler.y);
    UpdateSpring();
}

} // namespace Game::Presentation::Camera
