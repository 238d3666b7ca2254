/*
 * Picks the virtual camera to show and moves each brain's object to it. Cameras and brains enter
 * the runtime's shared lists in OnEnable and leave them in OnDisable. StepCameraBrains walks the
 * brains, and each ManualUpdate asks the system for the best camera, starts a blend or a cut when
 * that answer changed, and hands the resulting pose and lens to Apply.
 */
#include "Engine/VirtualCamera.h"

#include <algorithm>
#include <vector>

#include "Engine/Camera.h"
#include "Engine/Math/Mathf.h"
#include "Engine/Runtime.h"
#include "Engine/SceneObject.h"
#include "Engine/Time.h"
#include "Engine/Transform.h"

namespace Engine {

// Enabled virtual cameras and brains, each in the order it was enabled; one leaves in OnDisable,
// which also runs before it is destroyed.
struct VirtualCameraSystem {
    std::vector<VirtualCamera*> cameras;
    std::vector<CameraBrain*> brains;
    // The snapshot a frame's brain step walks, kept so the step allocates nothing.
    std::vector<CameraBrain*> stepping;
    // Only grows, so a camera that is enabled again gets a higher number than those enabled before
    // it and wins a tie.
    std::uint64_t nextEnableOrder = 1;

    // One pass over the list; null when no listed camera is active and enabled. With priorities
    // 10, 20, 20 and enable orders 1, 2, 5 the third camera wins.
    VirtualCamera* HighestPriority() const {
        VirtualCamera* best = nullptr;
        for (VirtualCamera* camera : cameras) {
            if (!camera->IsActiveAndEnabled()) continue;
            if (best == nullptr || camera->_priority > best->_priority ||
                (camera->_priority == best->_priority && camera->_enableOrder > best->_enableOrder)) {
                best = camera;
            }
        }
        return best;
    }
};

template <>
RuntimeModule<VirtualCameraSystem> CreateRuntimeModule<VirtualCameraSystem>() {
    // The header only declares the system's name, so creation and deletion are paired here, where
    // the type is complete.
    return {new VirtualCameraSystem, [](VirtualCameraSystem* system) { delete system; }};
}

namespace {

// Keeps the order of the remaining items and does nothing when the item is not in the list.
template <class T>
void Remove(std::vector<T*>& list, T* item) {
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

} // namespace

void VirtualCamera::OnEnable() {
    VirtualCameraSystem& system = Runtime::Get().VirtualCameras();
    _enableOrder = system.nextEnableOrder++;
    if (std::find(system.cameras.begin(), system.cameras.end(), this) == system.cameras.end())
        system.cameras.push_back(this);
}

void VirtualCamera::OnDisable() {
    // Without a current runtime there is no list to leave.
    if (Runtime* runtime = Runtime::Current()) Remove(runtime->VirtualCameras().cameras, this);
}

bool VirtualCamera::IsLive() const {
    Runtime* runtime = Runtime::Current();
    if (runtime == nullptr) return false;
    const std::vector<CameraBrain*>& brains = runtime->VirtualCameras().brains;
    return std::any_of(brains.begin(), brains.end(), [this](const CameraBrain* brain) { return brain->IsLive(this); });
}

void CameraBrain::OnEnable() {
    std::vector<CameraBrain*>& brains = Runtime::Get().VirtualCameras().brains;
    if (std::find(brains.begin(), brains.end(), this) == brains.end()) brains.push_back(this);
}

void CameraBrain::OnDisable() {
    if (Runtime* runtime = Runtime::Current()) Remove(runtime->VirtualCameras().brains, this);
}

// Reads the real camera rather than a virtual one, so a blend that interrupts another starts from
// the in-between lens on screen. Without a camera the defaults are returned.
LensSettings CameraBrain::ShownLens() const {
    LensSettings lens;
    if (const Camera* camera = GetComponent<Camera>()) {
        lens.FieldOfView = camera->FieldOfView();
        lens.NearClipPlane = camera->NearClipPlane();
        lens.FarClipPlane = camera->FarClipPlane();
        lens.OrthographicSize = camera->OrthographicSize();
    }
    return lens;
}

void CameraBrain::ManualUpdate() {
    Runtime* runtime = Runtime::Current();
    if (runtime == nullptr) return;
    VirtualCamera* live = runtime->VirtualCameras().HighestPriority();
    if (live != _active.Get()) {
        // A blend needs a pose to start from: the first camera after none is cut to.
        const bool blend = _active.Get() != nullptr && live != nullptr &&
                           _defaultBlend.Style == CameraBlendStyle::EaseInOut && _defaultBlend.Time > 0.0F;
        // Also written when false: a cut, or the loss of the last candidate, ends a blend that is
        // still running.
        _blending = blend;
        if (blend) {
            _blendElapsed = 0.0F;
            // A copy, so changing the default blend does not alter one under way. It is above 0
            // here, which the division below relies on.
            _blendDuration = _defaultBlend.Time;
            _fromPosition = Transform()->Position();
            _fromRotation = Transform()->Rotation();
            _fromLens = ShownLens();
        }
        _active = Ref<VirtualCamera>(live);
    }
    // Comes after _active is updated, so with no candidate the brain remembers none and cuts to
    // the next camera that appears.
    if (live == nullptr) return;
    const Engine::Transform* target = live->Transform();
    // Read again each step, so a blend heads for where the incoming camera is now, not where it
    // was when the blend began.
    Vector3 position = target->Position();
    Quaternion rotation = target->Rotation();
    LensSettings lens = live->Lens();
    if (_blending) {
        _blendElapsed += Time::DeltaTime();
        const float t = Mathf::Clamp01(_blendElapsed / _blendDuration);
        // Smoothstep: slow at both ends, with 0 and 1 mapped to themselves. 0.5 s into a 2 s blend
        // t is 0.25 and eased is 0.0625 * 2.5 = 0.15625, so a field of view going from 60 to 40
        // stands at 56.875.
        const float eased = t * t * (3.0F - 2.0F * t);
        position = Vector3::LerpUnclamped(_fromPosition, position, eased);
        rotation = Quaternion::Slerp(_fromRotation, rotation, eased);
        lens.FieldOfView = Mathf::LerpUnclamped(_fromLens.FieldOfView, lens.FieldOfView, eased);
        lens.NearClipPlane = Mathf::LerpUnclamped(_fromLens.NearClipPlane, lens.NearClipPlane, eased);
        lens.FarClipPlane = Mathf::LerpUnclamped(_fromLens.FarClipPlane, lens.FarClipPlane, eased);
        lens.OrthographicSize = Mathf::LerpUnclamped(_fromLens.OrthographicSize, lens.OrthographicSize, eased);
        // Cleared after the mix, since this step has already used eased = 1 and reached the
        // target; later steps copy the live camera directly.
        if (t >= 1.0F) _blending = false;
    }
    Apply(position, rotation, lens);
}

void CameraBrain::Apply(const Vector3& position, const Quaternion& rotation, const LensSettings& lens) {
    Engine::Transform* transform = Transform();
    transform->SetPosition(position);
    transform->SetRotation(rotation);
    // The camera is optional: without one on the object, only the transform follows.
    if (Camera* camera = GetComponent<Camera>()) {
        camera->SetFieldOfView(lens.FieldOfView);
        camera->SetNearClipPlane(lens.NearClipPlane);
        camera->SetFarClipPlane(lens.FarClipPlane);
        camera->SetOrthographicSize(lens.OrthographicSize);
    }
}

void StepCameraBrains(VirtualCameraSystem& system) {
    // A snapshot: a brain step runs no game code, but a brain may be disabled by one of another.
    system.stepping.assign(system.brains.begin(), system.brains.end());
    for (CameraBrain* brain : system.stepping) {
        // Looks the pointer up before using it, because a brain that left the list during this
        // walk may no longer exist.
        if (std::find(system.brains.begin(), system.brains.end(), brain) == system.brains.end()) continue;
        if (brain->IsActiveAndEnabled()) brain->ManualUpdate();
    }
    // Drops the pointers but keeps the capacity for the next frame.
    system.stepping.clear();
}

} // namespace Engine
