#pragma once
// Holds the tilt within its range and the zoom within MinZoom..MaxZoom less the terrain height
// below the camera, snaps the zoom to its target once within 0.1, and probes that terrain height.
#include "Scripts/Game/Presentation/WorldCamera/Controller/CameraController.h"
#include "Scripts/Game/Presentation/WorldCamera/Controller/CameraControllerTwoFingers.h"

namespace Game::Presentation::Camera {

class CameraData;

class CameraControllerZoomRotationColliderSolver final : public CameraController {
public:
    static constexpr float MIN_ZOOM_DECAY_SPEED = 0.1F;

    CameraControllerZoomRotationColliderSolver(ICamera& camera, CameraData& cameraData,
                                               const Engine::Plane& referencePlane,
                                               const CameraControllerTwoFingers::Parameters& parameters)
        : CameraController(camera, referencePlane), _parameters(parameters), _cameraData(cameraData) {}

protected:
    void LateUpdateInternal() override;

private:
    const CameraControllerTwoFingers::Parameters& _parameters;
    CameraData& _cameraData;
};

} // namespace Game::Presentation::Camera
