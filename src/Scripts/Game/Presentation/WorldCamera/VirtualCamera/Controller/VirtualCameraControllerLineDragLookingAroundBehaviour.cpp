/*
 * Moves a camera along and around an object by a single progress value that drag, glide and easing
 * share. A touch update turns its input into a horizontal and a vertical step, advances the
 * progress and ends in Refresh, which derives the rotation from the progress and applies the steps
 * to pivot and tilt. The two events only store a target and a lock for later updates to read. Init
 * has to supply the camera first, as nothing moves without one.
 */
#include "Scripts/Game/Presentation/WorldCamera/VirtualCamera/Controller/VirtualCameraControllerLineDragLookingAroundBehaviour.h"

#include <cmath>

#include "Engine/Math/Mathf.h"

namespace Game::Presentation::Camera {

void VirtualCameraControllerLineDragLookingAroundBehaviour::Init(
    VirtualCameraBehaviour* virtualCamera, const VirtualCameraControllerLineDragLookingAroundData& data) {
    VirtualCameraControllerBaseBehaviour::Init(virtualCamera, data);
    _progress = _data.StartingProgress;
    Refresh();
    // Init may run again on the same object: the flag prevents a second subscription, and without
    // an aggregator it stays false, so a later call can still register.
    if (!_registered && SubscriptionEventAggregator() != nullptr) {
        RegisterEvent<&VirtualCameraControllerLineDragLookingAroundBehaviour::OnSetProgress>();
        RegisterEvent<&VirtualCameraControllerLineDragLookingAroundBehaviour::OnSetLock>();
        _registered = true;
    }
}

void VirtualCameraControllerLineDragLookingAroundBehaviour::OnDestroy() {
    if (!_registered) return;
    _registered = false;
    if (SubscriptionEventAggregator() == nullptr) return;
    UnregisterEvent<&VirtualCameraControllerLineDragLookingAroundBehaviour::OnSetProgress>();
    UnregisterEvent<&VirtualCameraControllerLineDragLookingAroundBehaviour::OnSetLock>();
}

void VirtualCameraControllerLineDragLookingAroundBehaviour::OnSetProgress(
    const std::shared_ptr<VCLineDragLookingAroundSetProgressEvent>& evt) {
    _lerpTargetProgress = evt->Progress;
}

void VirtualCameraControllerLineDragLookingAroundBehaviour::OnSetLock(
    const std::shared_ptr<VCLineDragLookingAroundSetLockEvent>& evt) {
    _isLockControl = evt->IsLocked;
}

void VirtualCameraControllerLineDragLookingAroundBehaviour::UpdateControllerOnTouch(const TouchData& touch1Data,
                                                                                    const TouchData&, int touchCount,
                                                                                    float touchesDistanceDiff) {
    VirtualCameraBehaviour* camera = _virtualCamera.Get();
    if (camera == nullptr) return;
    const float range = _data.OffsetMax - _data.OffsetMin;
    if (touchesDistanceDiff != 0.0F) {
        camera->SetDistance(Engine::Mathf::Clamp(camera->GetDistance() + NormalizeToScreenSize(touchesDistanceDiff),
                                                 camera->GetDistanceMin(), camera->GetDistanceMax()));
    }
    if (touchCount >= 1) {
        // Leaves before the easing branch, so a stored target is kept but waits until the finger
        // lifts.
        if (_isLockControl) return;
        const Engine::Vector3 d = NormalizeToScreenSize(touch1Data.DiffTouchPosition);
        _lerpTargetProgress.reset();
        _offsetX = d.x * DIFF_TOUCH_POS_DRAG_LINE_MULTIPLIER * camera->GetDistance() / 10.0F;
        _offsetY = d.y * DIFF_TOUCH_TILT_MULTIPLIER;
    } else if (_lerpTargetProgress.has_value()) {
        const float old = _progress;
        const float target = *_lerpTargetProgress;
        _offsetY = 0.0F;
        // Eases by plain difference, not across the seam between 4 and 0: from 3.5 to 0.5 the walk
        // goes back through 2.
        _progress = old + (target - old) * LerpSpeed;
        // One unit of progress spans the whole range, so 0.005 of a range of 20 shifts the pivot
        // by 0.1.
        _offsetX = (_progress - old) * range;
        if (std::fabs(_progress - target) < _lerpTolerance) {
            _progress = target;
            _lerpTargetProgress.reset();
        }
    } else {
        _offsetX *= SMOOTHING_MOVEMENT_MULTIPLIER;
        _offsetY *= SMOOTHING_MOVEMENT_MULTIPLIER;
    }
    // With OffsetMin = OffsetMax there is no length to walk along: the progress stays.
    if (!_lerpTargetProgress.has_value() && range != 0.0F) _progress += _offsetX / range;
    Refresh();
}

void VirtualCameraControllerLineDragLookingAroundBehaviour::Refresh() {
    VirtualCameraBehaviour* camera = _virtualCamera.Get();
    if (camera == nullptr) return;
    float p = _progress;
    // One wrap is enough for steps shorter than a lap: 4.1 becomes 0.1, and -0.1 becomes 3.9.
    if (p >= 4.0F) p -= 4.0F;
    if (p < 0.0F) p += 4.0F;
    _progress = p;
    Engine::Vector3 offset = camera->GetFocusOffset();
    if (p < 1.0F) {
        camera->SetRotation(0.0F);
        // Along a side the offset moves by steps and is not computed from the progress; the end
        // sections pin it to a limit again.
        offset.x += _offsetX;
    } else if (p < 2.0F) {
        // Progress 1.5 gives -90, and the -180 reached at 2 is the same heading as the 180 of the
        // next section.
        camera->SetRotation((p - 1.0F) * -180.0F);
        offset.x = _data.OffsetMax;
    } else if (p < 3.0F) {
        camera->SetRotation(180.0F);
        // Seen from the opposite side, x runs the other way on screen, so the step is reversed.
        offset.x -= _offsetX;
    } else {
        // Progress 3.5 gives 90, and the turn reaches 0 where the first side begins.
        camera->SetRotation(180.0F - (p - 3.0F) * 180.0F);
        offset.x = _data.OffsetMin;
    }
    offset.x = Engine::Mathf::Clamp(offset.x, _data.OffsetMin, _data.OffsetMax);
    camera->SetFocusOffset(offset);
    camera->SetTilt(Engine::Mathf::Clamp(camera->GetTilt() + _offsetY, camera->GetTiltMin(), camera->GetTiltMax()));
}

} // namespace Game::Presentation::Camera
