/*
 * Compares the held pointer with its press position each frame and keeps two flags, the second
 * outliving the first by a frame.
 */
#include "Scripts/Game/Presentation/WorldCamera/MouseDragDetector.h"

#include "Engine/Input/Input.h"

namespace Game::Presentation::Camera {

void MouseDragDetector::Start() {
    _camera = Engine::Ref<Engine::Camera>(Engine::Camera::Main());
    if (PresentationContext* context = Context()) context->SetMouseDragDetector(this);
}

void MouseDragDetector::Update() {
    // Runs before the release is handled below, so the flag survives the release frame and falls
    // in the next update.
    if (_wasDragging && !_isDragging) _wasDragging = false;
    if (Engine::Input::GetMouseButtonDown(0)) _mouseStartPos = Engine::Input::MousePosition();
    // Without a main camera no distance can be measured: nothing counts as a drag.
    const Engine::Camera* camera = _camera.Get();
    if (Engine::Input::GetMouseButton(0) && camera != nullptr) {
        // Viewport units make the threshold scale with the resolution: 0.005 across 1920 pixels is
        // 9.6.
        const Engine::Vector3 start = camera->ScreenToViewportPoint(_mouseStartPos);
        const Engine::Vector3 current = camera->ScreenToViewportPoint(Engine::Input::MousePosition());
        if (Engine::Vector3::Distance(start, current) > _dragThresholdViewportOffset) {
            // Moving back to the start does not undo the drag.
            _isDragging = true;
            _wasDragging = true;
        }
    }
    if (Engine::Input::GetMouseButtonUp(0)) _isDragging = false;
}

} // namespace Game::Presentation::Camera
