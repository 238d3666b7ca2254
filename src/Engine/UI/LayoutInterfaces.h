#pragma once
// The roles a component can take in the UI layout pass (see LayoutRebuilder.h for the pass).
#include "Engine/Math/Vector2.h"

namespace Engine {

// Offsets in whole pixels from each edge, as the layout groups take them.
struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    constexpr int Horizontal() const noexcept { return left + right; }
    constexpr int Vertical() const noexcept { return top + bottom; }
    friend constexpr bool operator==(const RectOffset&, const RectOffset&) = default;
};

// Nine-way alignment, row by row from the upper left.
enum class TextAnchor : int {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};

// Reports the sizes it wants. The pass calls CalculateLayoutInputHorizontal before the widths are
// read and CalculateLayoutInputVertical (after the widths were set) before the heights are read.
// A negative value means "no opinion" on that size.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() = 0;
    virtual void CalculateLayoutInputVertical() = 0;
    virtual float MinWidth() const = 0;
    virtual float PreferredWidth() const = 0;
    virtual float FlexibleWidth() const = 0;
    virtual float MinHeight() const = 0;
    virtual float PreferredHeight() const = 0;
    virtual float FlexibleHeight() const = 0;
    // Among the elements of one object, the highest priority with an opinion wins.
    virtual int LayoutPriority() const = 0;
};

// Sets rect sizes and positions: widths first for the whole tree, then heights.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

// A controller of its own rect (a size fitter); runs before the object's other controllers.
class ILayoutSelfController : public ILayoutController {};

// A controller of its children's rects (a layout group).
class ILayoutGroup : public ILayoutController {};

// A child with IgnoreLayout() true is left out by its parent's group (and by the kit's fitters).
class ILayoutIgnorer {
public:
    virtual ~ILayoutIgnorer() = default;
    virtual bool IgnoreLayout() const = 0;
};

} // namespace Engine
