/*
 * Adds a drag step to the pivot's x offset each frame, and keeps the step between frames so that
 * it can fade after release.
 */
#include "Scripts/Game/Presentation/WorldCamera/VirtualCamera/Controller/VirtualCameraControllerLineDragBehaviour.h"

#include "Engine/Math/Mathf.h"

namespace Game::Presentation::Camera {

void VirtualCameraControllerLineDragBehaviour::UpdateControllerOnTouch(const TouchData& touch1Data, const TouchData&,
                                                                       int touchCount, float) {
    VirtualCameraBehaviour* camera = _virtualCamera.Get();
    if (camera == nullptr) return;
    if (touchCount == 0) {
        _offsetX *= SMOOTHING_MOVEMENT_MULTIPLIER;
    } else if (touchCount == 1) {
        // At distance 10, a drag of 80 reference pixels to the left slides the pivot by +1; at
        // distance 20, by +2.
        _offsetX = NormalizeToScreenSize(touch1Data.DiffTouchPosition).x * DIFF_TOUCH_POS_DRAG_LINE_MULTIPLIER *
                   camera->GetDistance() / 10.0F;
    }
    Engine::Vector3 offset = camera->GetFocusOffset();
    offset.x = Engine::Mathf::Clamp(offset.x + _offsetX, _data.OffsetMin, _data.OffsetMax);
    camera->SetFocusOffset(offset);
}

} // namespace Game::Presentation::Camera
