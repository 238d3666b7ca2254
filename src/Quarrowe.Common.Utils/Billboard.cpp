/*
 * Looks up the main camera once, in Start, and turns the object towards that camera's position
 * each frame; a later change of main camera is not followed.
 */
#include "Quarrowe.Common.Utils/Billboard.h"

#include "Engine/Logger.h"
#include "Engine/Transform.h"

namespace Quarrowe::Common::Utils {

void Billboard::Start() {
    _camera = Engine::Ref<Engine::Camera>(Engine::Camera::Main());
    if (!_camera) Engine::Debug::DefaultLogger().Log(Engine::LogType::Error, "Main Camera not found.");
}

void Billboard::Update() {
    Engine::Camera* camera = _camera.Get();
    if (camera == nullptr) return;
    Transform()->LookAt(camera->Transform()->Position(), Engine::Vector3(0.0F, 1.0F, 0.0F));
}

} // namespace Quarrowe::Common::Utils
