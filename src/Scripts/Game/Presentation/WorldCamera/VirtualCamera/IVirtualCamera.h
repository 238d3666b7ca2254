#pragma once
// A virtual-camera rig as a preset: what a rig copies from a template.
namespace Engine {
class VirtualCamera;
}

namespace Game::Presentation::Camera {

class IVirtualCamera {
public:
    virtual ~IVirtualCamera() = default;
    virtual Engine::VirtualCamera* GetVirtualCamera() const = 0;
    virtual float GetRotation() const = 0;
    virtual float GetTilt() const = 0;
    virtual float GetTiltMin() const = 0;
    virtual float GetTiltMax() const = 0;
    virtual float GetDistance() const = 0;
    // The distance / 10.
    virtual float GetDistanceMultiplier() const = 0;
    virtual float GetDistanceMin() const = 0;
    virtual float GetDistanceMax() const = 0;
};

} // namespace Game::Presentation::Camera
