#include "Grid/Scripts/Utils/VisualizerUtilities.h"

#include "System/Convert.h"

namespace Grid {

GridPoint VisualizerUtilities::GetGridPositionFromWorldPosition(const Engine::Vector2& worldPosition,
                                                                const Engine::Vector3& gridOffset, float gridNodeSize) {
    const float ox = static_cast<float>(System::Convert::CastToInt32(gridOffset.x));
    const float oz = static_cast<float>(System::Convert::CastToInt32(gridOffset.z));
    return GridPoint(System::Convert::CastToInt32((worldPosition.x - ox) / gridNodeSize),
                     System::Convert::CastToInt32((worldPosition.y - oz) / gridNodeSize));
}

} // namespace Grid
