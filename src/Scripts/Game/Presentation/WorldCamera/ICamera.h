#pragma once
// The world camera as its controllers see it.
#include "Engine/Math/Ray.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"

namespace Engine {
class Camera;
}

namespace Game::Presentation::Camera {

class ICamera {
public:
    virtual ~ICamera() = default;
    // The main camera; nullptr when there is none.
    virtual Engine::Camera* RawCamera() const = 0;
    // Where the world camera was placed last.
    virtual Engine::Vector3 Position() const = 0;
    virtual float PixelWidth() const = 0;
    virtual float PixelHeight() const = 0;
    virtual Engine::Ray ScreenPointToRay(const Engine::Vector2& screenPosition) const = 0;
    virtual Engine::Vector2 WorldToScreenPoint(const Engine::Vector3& worldPosition) const = 0;
    virtual void StopFollowing() = 0;
    // Raises the camera-moved event.
    virtual void CameraMoved() = 0;
    // The terrain point below the position; height 0 where there is no terrain.
    virtual Engine::Vector3 CalculatePositionOnCollider(const Engine::Vector3& position) = 0;
};

} // namespace Game::Presentation::Camera
