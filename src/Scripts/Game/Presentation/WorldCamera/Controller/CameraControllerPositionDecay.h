#pragma once
// Moves the pan point by its speed and slows the speed down (by 5 x frame time per frame, within
// 1..99 %), until its square falls below 0.1, where it stops.
#include "Scripts/Game/Presentation/WorldCamera/Controller/CameraController.h"

namespace Game::Presentation::Camera {

class CameraData;

class CameraControllerPositionDecay final : public CameraController {
public:
    static constexpr float MIN_PAN_DECAY_SPEED = 0.1F;
    static constexpr float PAN_SLOWDOWN = 5.0F;

    CameraControllerPositionDecay(ICamera& camera, CameraData& cameraData, const Engine::Plane& referencePlane)
        : CameraController(camera, referencePlane), _cameraData(cameraData) {}

protected:
    void LateUpdateInternal() override;

private:
    CameraData& _cameraData;
};

} // namespace Game::Presentation::Camera
