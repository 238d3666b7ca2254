#pragma once
#include "Engine/UI/GridLayoutGroup.h"

namespace Quarrowe::Common::Utils {

class LayoutUtils {
public:
    LayoutUtils() = delete;

    // The whole cells that fit across the grid: (rect width - horizontal padding + spacing x) /
    // max(spacing x + cell width, 1), truncated towards zero (the runtime's cast: NaN or out of
    // range gives the smallest int).
    static int GetGridSizeHorizontal(const Engine::GridLayoutGroup& grid);
};

} // namespace Quarrowe::Common::Utils
