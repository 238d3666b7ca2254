/*
 * Turns four ground points, in whatever order a rotated camera leaves them, into a box relative to
 * the grid offset, and formats them as text.
 */
#include "Grid/Scripts/Utils/GridBounds.h"

#include <algorithm>

#include "System/String.h"

namespace Grid::Data {

GridBounds::Corners GridBounds::GetBoundingBoxCorners(const Engine::Vector3& gridOffset) const {
    const float minX = std::min({BottomLeft.x, TopLeft.x, TopRight.x, BottomRight.x});
    const float maxX = std::max({BottomLeft.x, TopLeft.x, TopRight.x, BottomRight.x});
    const float minZ = std::min({BottomLeft.z, TopLeft.z, TopRight.z, BottomRight.z});
    const float maxZ = std::max({BottomLeft.z, TopLeft.z, TopRight.z, BottomRight.z});
    // An upper bound can end up below its clamped lower one, which makes the range empty: x from
    // -9 to -4 with offset 0 gives MinX 0 and MaxX -4.
    return Corners{std::max(0.0f, minX - gridOffset.x), maxX - gridOffset.x, std::max(0.0f, minZ - gridOffset.z),
                   maxZ - gridOffset.z};
}

std::string GridBounds::ToString() const {
    return System::String::Format("Bounds: {0} | {1} | {2} | {3}", BottomLeft.ToString(), BottomRight.ToString(),
                                  TopLeft.ToString(), TopRight.ToString());
}

} // namespace Grid::Data
