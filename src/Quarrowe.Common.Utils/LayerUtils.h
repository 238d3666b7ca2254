#pragma once

namespace Quarrowe::Common::Utils {

class LayerUtils {
public:
    LayerUtils() = delete;

    // The number of arithmetic right shifts that bring the mask to 1 or less: the layer of a
    // one-layer mask, the highest set bit of a positive one; 0 for 0, 1 and any mask with the sign
    // bit (layer 31) set.
    static int LayerMaskToLayer(int layerMask) noexcept;
};

} // namespace Quarrowe::Common::Utils
