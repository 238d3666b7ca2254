/*
 * Grows a copy of a box point by point, rebuilding its centre and extents from the combined
 * corners.
 */
#include "Quarrowe.Common.Utils/BoundsExtensions.h"

namespace Quarrowe::Common::Utils {

Engine::Bounds BoundsExtensions::Encapsulate(const Engine::Bounds& bounds, const std::vector<Engine::Vector3>& points) {
    Engine::Bounds result = bounds;
    for (const Engine::Vector3& point : points) {
        const Engine::Vector3 min = Engine::Vector3::Min(result.Center() - result.Extents(), point);
        const Engine::Vector3 max = Engine::Vector3::Max(result.Center() + result.Extents(), point);
        // Centre 0, extents 1 and a point at 3 on one axis give corners -1 and 3, so extents 2 and
        // centre 1.
        const Engine::Vector3 extents = (max - min) * 0.5F;
        result.SetExtents(extents);
        result.SetCenter(min + extents);
    }
    return result;
}

} // namespace Quarrowe::Common::Utils
