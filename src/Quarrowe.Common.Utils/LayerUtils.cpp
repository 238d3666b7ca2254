/*
 * Finds a mask's layer by counting shifts: 8 becomes 4, 2, 1, giving 3.
 */
#include "Quarrowe.Common.Utils/LayerUtils.h"

namespace Quarrowe::Common::Utils {

int LayerUtils::LayerMaskToLayer(int layerMask) noexcept {
    int layer = 0;
    while (layerMask > 1) {
        layerMask >>= 1;
        ++layer;
    }
    return layer;
}

} // namespace Quarrowe::Common::Utils
