/*
 * Converts world positions to screen positions for placing UI, with different answers to a missing
 * camera: one form returns a fallback, the projected form throws.
 */
#include "Scripts/Utils/CameraUtils.h"

#include "Engine/Screen.h"
#include "Engine/Transform.h"

namespace Utils {

Engine::Vector3 CameraUtils::ScreenSpaceCenter() {
    // A 1920 by 1080 screen gives (960, 540, 0).
    return Engine::Vector3(static_cast<float>(Engine::Screen::Width()) * 0.5F,
                           static_cast<float>(Engine::Screen::Height()) * 0.5F, 0.0F);
}

Engine::Vector3 CameraUtils::WorldToScreenPosition(const Engine::Ref<Engine::Camera>& camera,
                                                   const Engine::Vector3& world, const Engine::Vector3& fallback) {
    const Engine::Camera* c = camera.Get();
    if (c == nullptr) return fallback;
    Engine::Vector3 screen = c->WorldToScreenPoint(world);
    // WorldToScreenPoint puts the depth in z, which a flat screen position must not carry.
    screen.z = 0.0F;
    return screen;
}

Engine::Vector3 CameraUtils::WorldToScreenPosition(const Engine::Ref<Engine::Camera>& camera,
                                                   const Engine::Vector3& world) {
    return WorldToScreenPosition(camera, world, ScreenSpaceCenter());
}

Engine::Vector2 CameraUtils::WorldToScreenPointProjected(const Engine::Ref<Engine::Camera>& camera,
                                                         const Engine::Vector3& world) {
    const Engine::Camera& c = *camera;
    const Engine::Vector3 forward = c.Transform()->Forward();
    // Signed distance from the camera along its view direction, negative behind it.
    const float along = Engine::Vector3::Dot(forward, world - c.Transform()->Position());
    Engine::Vector3 point = world;
    // At along = -10 the point moves forward by 10.1 and ends 0.1 in front of the camera.
    if (along <= 0.0F) point = world - forward * (1.01F * along);
    const Engine::Vector3 screen = c.WorldToScreenPoint(point);
    return Engine::Vector2(screen.x, screen.y);
}

} // namespace Utils
