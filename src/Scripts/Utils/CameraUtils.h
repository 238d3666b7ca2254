#pragma once
#include "Engine/Camera.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Ref.h"

namespace Utils {

class CameraUtils {
public:
    CameraUtils() = delete;

    // (screen width / 2, screen height / 2, 0), read at each call.
    static Engine::Vector3 ScreenSpaceCenter();
    // The camera's screen point with z set to 0; the fallback when the camera is missing (never
    // set, or destroyed).
    static Engine::Vector3 WorldToScreenPosition(const Engine::Ref<Engine::Camera>& camera,
                                                 const Engine::Vector3& world, const Engine::Vector3& fallback);
    static Engine::Vector3 WorldToScreenPosition(const Engine::Ref<Engine::Camera>& camera,
                                                 const Engine::Vector3& world);
    // For UI placement: a point on or behind the camera plane is first brought in front of it, to
    // 1 % of its distance behind, so that it still projects to the side of the screen it lies on.
    // A missing camera is a NullReferenceException (MissingReferenceException once destroyed).
    static Engine::Vector2 WorldToScreenPointProjected(const Engine::Ref<Engine::Camera>& camera,
                                                       const Engine::Vector3& world);
};

} // namespace Utils
