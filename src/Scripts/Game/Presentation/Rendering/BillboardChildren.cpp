/*
 * Collects handles to the child transforms and the camera once in Awake, then writes one shared
 * heading to the children that still exist in LateUpdate.
 */
#include "Scripts/Game/Presentation/Rendering/BillboardChildren.h"

#include "Engine/Camera.h"
#include "Engine/Math/Quaternion.h"

namespace Game::Presentation::Rendering {

void BillboardChildren::Awake() {
    _childTransforms.clear();
    _childTransforms.reserve(32);
    Engine::Transform* own = Transform();
    for (int i = 0; own != nullptr && i < own->ChildCount(); ++i) _childTransforms.emplace_back(own->GetChild(i));
    Engine::Camera* camera = Engine::Camera::Main();
    _cameraTransform = Engine::Ref<Engine::Transform>(camera != nullptr ? camera->Transform() : nullptr);
}

void BillboardChildren::LateUpdate() {
    const Engine::Transform* camera = _cameraTransform.Get();
    if (camera == nullptr) return;
    // Only the yaw is taken over: a camera at pitch 40 and yaw 90 gives Euler(0, 90, 0), the same
    // rotation for the whole group.
    const Engine::Quaternion heading = Engine::Quaternion::Euler(0.0F, camera->EulerAngles().y, 0.0F);
    for (const auto& child : _childTransforms) {
        if (Engine::Transform* transform = child.Get()) transform->SetRotation(heading);
    }
}

} // namespace Game::Presentation::Rendering
