#pragma once
// Virtual cameras and the brain that drives a real camera from them.
//
// A virtual camera is a pose (its object's transform) and a lens, with a priority. It is a
// candidate while it is enabled on an object active in the hierarchy. In the camera-brain step of
// each frame (after every LateUpdate, so that the frame's camera moves are in), every brain takes
// the candidate of the highest priority as its live camera, the one enabled last on equal
// priorities, and places the camera object it sits on at that pose with that lens.
//
// When the live camera changes, the brain cuts to it, or with an ease-in-out blend moves from the
// pose and lens it showed last to the live camera's over the blend time. During a blend only the
// incoming camera is live. Without any candidate the camera stays where it was.
#include <cstdint>
#include <string>

#include "Engine/Component.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Ref.h"

namespace Engine {

struct VirtualCameraSystem;

// What a virtual camera hands to the real camera besides its pose.
struct LensSettings {
    float FieldOfView = 60.0F;      // vertical, degrees
    float NearClipPlane = 0.3F;
    float FarClipPlane = 1000.0F;
    float OrthographicSize = 5.0F;
    float Dutch = 0.0F;             // roll about the view axis, degrees
    bool operator==(const LensSettings&) const = default;
};

class VirtualCamera : public Cloneable<VirtualCamera, Behaviour> {
public:
    VirtualCamera() = default;
    VirtualCamera(const VirtualCamera& other) : Cloneable(other), _priority(other._priority), _lens(other._lens) {}

    int Priority() const noexcept { return _priority; }
    void SetPriority(int priority) noexcept { _priority = priority; }
    const LensSettings& Lens() const noexcept { return _lens; }
    void SetLens(const LensSettings& lens) noexcept { _lens = lens; }
    void SetFieldOfView(float degrees) noexcept { _lens.FieldOfView = degrees; }

    // The live camera of some brain.
    bool IsLive() const;

    std::string TypeName() const override { return "VirtualCamera"; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend struct VirtualCameraSystem;
    int _priority = 10;
    LensSettings _lens;
    std::uint64_t _enableOrder = 0;
};

enum class CameraBlendStyle : int { Cut = 0, EaseInOut = 1 };

struct CameraBlendDefinition {
    CameraBlendStyle Style = CameraBlendStyle::EaseInOut;
    float Time = 2.0F;  // seconds of game time
};

// Sits on the object of a camera; it moves that object and sets that camera's lens.
class CameraBrain : public Cloneable<CameraBrain, Behaviour> {
public:
    CameraBrain() = default;
    CameraBrain(const CameraBrain& other) : Cloneable(other), _defaultBlend(other._defaultBlend) {}

    const CameraBlendDefinition& DefaultBlend() const noexcept { return _defaultBlend; }
    void SetDefaultBlend(const CameraBlendDefinition& blend) noexcept { _defaultBlend = blend; }

    // The live camera chosen by the latest step; nullptr before the first or without candidates.
    VirtualCamera* ActiveVirtualCamera() const noexcept { return _active.Get(); }
    bool IsLive(const VirtualCamera* camera) const noexcept { return camera != nullptr && camera == _active.Get(); }
    bool IsBlending() const noexcept { return _blending; }

    // One step of the brain, as the frame's camera-brain step runs it.
    void ManualUpdate();

    std::string TypeName() const override { return "CameraBrain"; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Apply(const Vector3& position, const Quaternion& rotation, const LensSettings& lens);
    LensSettings ShownLens() const;

    CameraBlendDefinition _defaultBlend;
    Ref<VirtualCamera> _active;
    bool _blending = false;
    float _blendElapsed = 0.0F;
    float _blendDuration = 0.0F;
    Vector3 _fromPosition;
    Quaternion _fromRotation = Quaternion::identity;
    LensSettings _fromLens;
};

// The frame's camera-brain step: every enabled brain, in the order they were enabled.
void StepCameraBrains(VirtualCameraSystem& system);

} // namespace Engine
