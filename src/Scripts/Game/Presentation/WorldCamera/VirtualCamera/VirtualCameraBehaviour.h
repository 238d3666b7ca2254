#pragma once
// A rig that places one virtual camera around a focused object: the rig's own node is the pivot,
// at the object plus an offset and turned by a yaw and a tilt; its spring arm, a child of the
// pivot, holds the camera at the distance behind it. The pivot follows the object every frame;
// changing yaw, tilt or distance applies the spring at once, changing the offset only at the next
// frame. A rig without a focused object keeps its last pivot position.
#include <string>

#include "Engine/Component.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Ref.h"
#include "Engine/Transform.h"
#include "Engine/VirtualCamera.h"
#include "Scripts/Game/Presentation/WorldCamera/VirtualCamera/IVirtualCamera.h"

namespace Game::Presentation::Camera {

class VirtualCameraBehaviour final : public Engine::Cloneable<VirtualCameraBehaviour>, public IVirtualCamera {
public:
    // The priority a rig takes when it is initialised from a preset.
    static constexpr int ActivePriority = 10;

    VirtualCameraBehaviour() = default;
    VirtualCameraBehaviour(const VirtualCameraBehaviour&) = default;

    // Scene values.
    Engine::Ref<Engine::VirtualCamera> _virtualCamera;
    Engine::Ref<Engine::Transform> _cameraSpringArm;
    float _rotation = 0.0F;
    float _tilt = 45.0F;
    float _tiltMin = 15.0F;
    float _tiltMax = 80.0F;
    float _distance = 50.0F;
    float _distanceMin = 50.0F;
    float _distanceMax = 250.0F;

    // Copies the preset's angles, distances, camera placement and lens, raises this rig's camera to
    // the active priority and places the rig.
    void Init(Engine::Transform* transformToFocus, const IVirtualCamera& virtualCameraPreset,
              const Engine::Vector3& focusOffset);

    void SetDistance(float d);
    void AddDistance(float d);
    void AddTilt(float t);
    void SetTilt(float t);
    void SetRotation(float r);
    void AddRotation(float r);
    // Tilt and yaw from the rotation's Euler x and y, each in 0..360.
    void SetRotationAndTilt(const Engine::Quaternion& rotation);
    Engine::Vector3 GetFocusOffset() const noexcept { return _focusOffset; }
    void SetFocusOffset(const Engine::Vector3& offset) noexcept { _focusOffset = offset; }
    void AddFocusOffset(const Engine::Vector3& offset) noexcept { _focusOffset += offset; }
    Engine::Transform* TransformToFocus() const noexcept { return _transformToFocus.Get(); }
    // Where the pivot stands: the focused object's position plus the offset, or the pivot's last
    // position without one.
    Engine::Vector3 PivotPosition() const;

    // The spring arm at the distance, the pivot at the yaw and tilt.
    void UpdateSpring();

    // IVirtualCamera.
    Engine::VirtualCamera* GetVirtualCamera() const override { return _virtualCamera.Get(); }
    float GetRotation() const override { return _rotation; }
    float GetTilt() const override { return _tilt; }
    float GetTiltMin() const override { return _tiltMin; }
    float GetTiltMax() const override { return _tiltMax; }
    float GetDistance() const override { return _distance; }
    float GetDistanceMultiplier() const override { return _distance / 10.0F; }
    float GetDistanceMin() const override { return _distanceMin; }
    float GetDistanceMax() const override { return _distanceMax; }

    std::string TypeName() const override { return "VirtualCameraBehaviour"; }
    void RemapReferences(const Engine::ReferenceMap& map) override;

protected:
    void LateUpdate() override;

private:
    void PlacePivot();

    Engine::Ref<Engine::Transform> _transformToFocus;
    Engine::Vector3 _focusOffset;
};

} // namespace Game::Presentation::Camera
