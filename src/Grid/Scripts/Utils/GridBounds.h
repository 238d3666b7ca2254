#pragma once
// The ground points under a camera's four viewport corners, and the part of the viewport that
// culling takes into account.
#include <string>

#include "Engine/Math/Vector3.h"

namespace Grid::Data {

struct GridBounds {
    Engine::Vector3 BottomLeft;
    Engine::Vector3 TopLeft;
    Engine::Vector3 TopRight;
    Engine::Vector3 BottomRight;

    GridBounds() = default;
    GridBounds(Engine::Vector3 bottomLeft, Engine::Vector3 topLeft, Engine::Vector3 topRight,
               Engine::Vector3 bottomRight)
        : BottomLeft(bottomLeft), TopLeft(topLeft), TopRight(topRight), BottomRight(bottomRight) {}

    struct Corners {
        float MinX = 0.0f;
        float MaxX = 0.0f;
        float MinZ = 0.0f;
        float MaxZ = 0.0f;
    };
    // The box around the four points, relative to the grid offset; only the lower bounds are
    // clamped at zero.
    Corners GetBoundingBoxCorners(const Engine::Vector3& gridOffset) const;
    Engine::Vector3 GetCenter() const {
        return Engine::Vector3((BottomLeft.x + TopRight.x) / 2.0f, 0.0f, (BottomLeft.z + TopRight.z) / 2.0f);
    }
    // "Bounds: {BottomLeft} | {BottomRight} | {TopLeft} | {TopRight}".
    std::string ToString() const;
};

// Viewport units: 0 is the left or bottom edge of the camera image, 1 the right or top edge.
struct GridCameraViewport {
    float Top = 1.0f;
    float Right = 1.0f;
    float Bottom = 0.0f;
    float Left = 0.0f;

    GridCameraViewport() = default;
    GridCameraViewport(float top, float right, float bottom, float left)
        : Top(top), Right(right), Bottom(bottom), Left(left) {}
};

} // namespace Grid::Data
