/*
 * Limits the pan point with two boxes around the same centre, whose width and depth shrink as the
 * zoom distance grows. The hard box is applied first by moving the point, then the soft box adds
 * speed based on the corrected point. Moving by that speed is left to whatever applies
 * PanPositionSpeed.
 */
#include "Scripts/Game/Presentation/WorldCamera/Controller/CameraControllerPositionConstraintSolver.h"

#include "Scripts/Game/Presentation/WorldCamera/CameraData.h"

namespace Game::Presentation::Camera {

Engine::Bounds CameraControllerPositionConstraintSolver::HardBoundary(float c, float minZoom, float maxZoom) const {
    const Engine::Vector3& lb = _panParameters.PanAreaRectangleLB;
    const Engine::Vector3& rt = _panParameters.PanAreaRectangleRT;
    // c runs from 0 at MinZoom to 1 at MaxZoom. With the default area and c = 1, the width drops
    // from 126 to 106, so x spans -54..52.
    const float shrink = 2.0F * _panParameters.UpperBoundarySize * c;
    return Engine::Bounds(Engine::Vector3((lb.x + rt.x) / 2.0F, (minZoom + maxZoom) / 2.0F, (lb.z + rt.z) / 2.0F),
                          Engine::Vector3(rt.x - lb.x - shrink, maxZoom - minZoom, rt.z - lb.z - shrink));
}

Engine::Bounds CameraControllerPositionConstraintSolver::SoftBoundary(float c, float minZoom, float maxZoom) const {
    Engine::Bounds box = HardBoundary(c, minZoom, maxZoom);
    const float soft = _panParameters.PanSoftBoundarySize;
    // The soft size comes off the whole width, so half of it on each side: 52 becomes 49.5 with
    // the default 5.
    box.SetSize(box.Size() - Engine::Vector3(soft, 0.0F, soft));
    return box;
}

Engine::Vector3 CameraControllerPositionConstraintSolver::CalculateOutOfBoundsSolutionVector(
    const Engine::Bounds& box, const Engine::Vector3& position) {
    // Taking the box's own centre height leaves x and z to decide, and the resulting vector has no
    // y part.
    const Engine::Vector3 q(position.x, box.Center().y, position.z);
    if (box.Contains(q)) return Engine::Vector3::zero;
    // The extra 1 % carries the point past the edge: x = 56 against an edge at 52 moves by -4.04
    // to 51.96.
    return (box.ClosestPoint(q) - q) * SAFE_SOLUTION_VECTOR_MULTIPLIER;
}

void CameraControllerPositionConstraintSolver::LateUpdateInternal() {
    const float minZoom = _twoFingerParams.MinZoom;
    const float maxZoom = _twoFingerParams.MaxZoom;
    const float c = _twoFingerParams.CalculateCoefficientFromHardY(_cameraData.ZoomDistance);
    const Engine::Vector3 hard = CalculateOutOfBoundsSolutionVector(HardBoundary(c, minZoom, maxZoom),
                                                                     _cameraData.PanPosition);
    if (hard != Engine::Vector3::zero) {
        _cameraData.PanPosition += hard;
        _cameraData.PanPositionSpeed = Engine::Vector3::zero;
    }
    const Engine::Vector3 soft = CalculateOutOfBoundsSolutionVector(SoftBoundary(c, minZoom, maxZoom),
                                                                     _cameraData.PanPosition);
    const float softSize = _panParameters.PanSoftBoundarySize;
    // Added each frame while the point is outside, so an outward glide is slowed before it turns
    // back. From x 51.96 with the edge at 49.5, the push is about -14.9 units per second. A soft
    // size of 0 turns it off and avoids the division.
    if (softSize > 0.0F && soft != Engine::Vector3::zero)
        _cameraData.PanPositionSpeed += soft / softSize * SOFT_BOUNDARY_SPEED;
}

} // namespace Game::Presentation::Camera
