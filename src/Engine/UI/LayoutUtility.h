#pragma once
// Size queries of the layout pass. Each reads the enabled layout elements (ILayoutElement) on the
// rect's object: among those with an opinion (a value of at least 0) the highest layout priority
// wins, and among equal priorities the largest value. No opinion gives 0. The preferred size is
// never below the minimum. The values are those of the last layout calculation (the layout phase,
// or LayoutRebuilder::ForceRebuildLayoutImmediate).
#include "Engine/UI/UIRect.h"

namespace Engine {

class LayoutUtility {
public:
    LayoutUtility() = delete;

    // axis 0 is the width, 1 the height.
    static float GetMinSize(const UIRect& rect, int axis);
    static float GetPreferredSize(const UIRect& rect, int axis);
    static float GetFlexibleSize(const UIRect& rect, int axis);

    static float GetMinWidth(const UIRect& rect) { return GetMinSize(rect, 0); }
    static float GetPreferredWidth(const UIRect& rect) { return GetPreferredSize(rect, 0); }
    static float GetFlexibleWidth(const UIRect& rect) { return GetFlexibleSize(rect, 0); }
    static float GetMinHeight(const UIRect& rect) { return GetMinSize(rect, 1); }
    static float GetPreferredHeight(const UIRect& rect) { return GetPreferredSize(rect, 1); }
    static float GetFlexibleHeight(const UIRect& rect) { return GetFlexibleSize(rect, 1); }

    // A child that the layout leaves out: an enabled ILayoutIgnorer on it says so.
    static bool IsIgnoredByLayout(const UIRect& rect);
};

} // namespace Engine
