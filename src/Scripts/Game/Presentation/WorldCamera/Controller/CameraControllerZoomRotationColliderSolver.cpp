/*
 * Brings the shared camera data back within its limits in one pass, where the terrain height
 * probed at the end feeds the zoom limit of the next pass.
 */
#include "Scripts/Game/Presentation/WorldCamera/Controller/CameraControllerZoomRotationColliderSolver.h"

#include <cmath>

#include "Engine/Math/Mathf.h"
#include "Scripts/Game/Presentation/WorldCamera/CameraData.h"
#include "Scripts/Game/Presentation/WorldCamera/ICamera.h"

namespace Game::Presentation::Camera {

void CameraControllerZoomRotationColliderSolver::LateUpdateInternal() {
    CameraData& data = _cameraData;
    data.TiltAngle = Engine::Mathf::Clamp(data.TiltAngle, _parameters.TiltAngle.min, _parameters.TiltAngle.max);
    if (std::fabs(data.ZoomDistance - data.ZoomDistanceTarget) < MIN_ZOOM_DECAY_SPEED)
        data.ZoomDistance = data.ZoomDistanceTarget;
    // Higher ground lowers the ceiling: MaxZoom 80 over terrain 5 high leaves 75.
    const float upper = _parameters.MaxZoom - data.ColliderOffset;
    if (data.ZoomDistance < _parameters.MinZoom) {
        // The target moves too, or the snap above could pull the zoom out of range again.
        data.ZoomDistance = data.ZoomDistanceTarget = _parameters.MinZoom;
    } else if (data.ZoomDistance > upper) {
        data.ZoomDistance = data.ZoomDistanceTarget = upper;
    }
    data.ColliderOffset = _camera.CalculatePositionOnCollider(data.GetCameraPosition()).y;
}

} // namespace Game::Presentation::Camera
