/*
 * Counts the grid columns that fit the current width.
 */
#include "Quarrowe.Common.Utils/LayoutUtils.h"

#include "Engine/Math/Mathf.h"
#include "System/Convert.h"

namespace Quarrowe::Common::Utils {

int LayoutUtils::GetGridSizeHorizontal(const Engine::GridLayoutGroup& grid) {
    const Engine::UIRect* rect = grid.Rect();
    const float width = rect != nullptr ? rect->Rect().width : 0.0F;
    // One spacing is added because the last cell needs no gap after it: width 320, padding 20,
    // spacing 10 and cells of 90 give 310 / 100, so 3.
    const float available = width - static_cast<float>(grid.Padding().Horizontal()) + grid.Spacing().x;
    return System::Convert::CastToInt32(available / Engine::Mathf::Max(grid.Spacing().x + grid.CellSize().x, 1.0F));
}

} // namespace Quarrowe::Common::Utils
