#pragma once
// Conversions the grid's visualisers share.
#include "Engine/Math/Matrix4x4.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"
#include "Grid/Scripts/Data/Grid/GridPoint.h"

namespace Grid {

class VisualizerUtilities {
public:
    VisualizerUtilities() = delete;

    // Scale, then rotation, then translation.
    static Engine::Matrix4x4 CreateRTSMatrix(const Engine::Vector3& position, const Engine::Quaternion& rotation,
                                             const Engine::Vector3& scale) {
        return Engine::Matrix4x4::TRS(position, rotation, scale);
    }
    // ((x - ox) / size, (z - oz) / size), each quotient truncated toward zero, where the offset's x
    // and z are first truncated to whole numbers; worldPosition holds (x, z).
    static GridPoint GetGridPositionFromWorldPosition(const Engine::Vector2& worldPosition,
                                                      const Engine::Vector3& gridOffset, float gridNodeSize);
};

} // namespace Grid
