/*
 * Stretches an integer rectangle to a point by recomputing its corner and size.
 */
#include "Quarrowe.Common.Utils/RectExtensions.h"

#include <algorithm>

namespace Quarrowe::Common::Utils {

void RectExtensions::Encapsulate(Engine::RectInt& rect, const Engine::Vector2Int& point) {
    // The old maxima are read before x and y change, as they depend on them. With x 2, width 3 and
    // a point at 7, the width becomes 7 - 2 = 5.
    const int oldMaxX = rect.XMax();
    const int oldMaxY = rect.YMax();
    const int minX = std::min(rect.XMin(), point.x);
    const int minY = std::min(rect.YMin(), point.y);
    rect.x = minX;
    rect.y = minY;
    rect.width = Engine::RectInt::Subtract(std::max(point.x, oldMaxX), minX);
    rect.height = Engine::RectInt::Subtract(std::max(point.y, oldMaxY), minY);
}

} // namespace Quarrowe::Common::Utils
