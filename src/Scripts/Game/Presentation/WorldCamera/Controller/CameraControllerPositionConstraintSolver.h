#pragma once
// Keeps the pan point inside the pan area. The hard box (shrunk by UpperBoundarySize on each side
// as the camera zooms out) moves a point outside it back to just inside at once and removes its
// speed; the soft box, PanSoftBoundarySize smaller, pushes it back through the pan speed over the
// following frames.
#include "Engine/Math/Bounds.h"
#include "Scripts/Game/Presentation/WorldCamera/Controller/CameraController.h"
#include "Scripts/Game/Presentation/WorldCamera/Controller/CameraControllerPan.h"
#include "Scripts/Game/Presentation/WorldCamera/Controller/CameraControllerTwoFingers.h"

namespace Game::Presentation::Camera {

class CameraData;

class CameraControllerPositionConstraintSolver final : public CameraController {
public:
    static constexpr float SAFE_SOLUTION_VECTOR_MULTIPLIER = 1.01F;
    static constexpr float SOFT_BOUNDARY_SPEED = 30.0F;

    CameraControllerPositionConstraintSolver(ICamera& camera, CameraData& cameraData,
                                             const Engine::Plane& referencePlane,
                                             const CameraControllerPan::Parameters& panParameters,
                                             const CameraControllerTwoFingers::Parameters& twoFingerParams)
        : CameraController(camera, referencePlane), _panParameters(panParameters), _twoFingerParams(twoFingerParams),
          _cameraData(cameraData) {}

    Engine::Bounds HardBoundary(float c, float minZoom, float maxZoom) const;
    Engine::Bounds SoftBoundary(float c, float minZoom, float maxZoom) const;
    // How far the position (at the box's centre height) must move to lie inside, times 1.01;
    // zero inside.
    static Engine::Vector3 CalculateOutOfBoundsSolutionVector(const Engine::Bounds& box, const Engine::Vector3& position);

protected:
    void LateUpdateInternal() override;

private:
    const CameraControllerPan::Parameters& _panParameters;
    const CameraControllerTwoFingers::Parameters& _twoFingerParams;
    CameraData& _cameraData;
};

} // namespace Game::Presentation::Camera
