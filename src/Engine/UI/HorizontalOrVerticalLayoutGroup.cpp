/*
 * Measures and places children in a row or a column, with one pair of routines shared by both
 * orientations. CalcAlongAxis condenses the children's sizes into the group's totals, and
 * SetChildrenAlongAxis divides the rect's actual size among the children; the overrides at the end
 * only pick the axis and orientation. On the main axis placement reads those totals back, so the
 * calculation for an axis must run before its placement. Both routines take child sizes from
 * GetChildSizes with the same flags, which keeps totals and shares consistent.
 */
#include "Engine/UI/HorizontalOrVerticalLayoutGroup.h"

#include "Engine/Math/Mathf.h"
#include "Engine/UI/LayoutUtility.h"

namespace Engine {

void HorizontalOrVerticalLayoutGroup::SetSpacing(float spacing) {
    _spacing = spacing;
    SetDirty();
}
void HorizontalOrVerticalLayoutGroup::SetChildForceExpandWidth(bool value) {
    _childForceExpandWidth = value;
    SetDirty();
}
void HorizontalOrVerticalLayoutGroup::SetChildForceExpandHeight(bool value) {
    _childForceExpandHeight = value;
    SetDirty();
}
void HorizontalOrVerticalLayoutGroup::SetChildControlWidth(bool value) {
    _childControlWidth = value;
    SetDirty();
}
void HorizontalOrVerticalLayoutGroup::SetChildControlHeight(bool value) {
    _childControlHeight = value;
    SetDirty();
}

// Force expand applies to uncontrolled children too. One that is 80 wide then yields 80, 80 and 1:
// it claims a share of the surplus, but is aligned in that larger slot instead of being stretched.
HorizontalOrVerticalLayoutGroup::ChildSizes HorizontalOrVerticalLayoutGroup::GetChildSizes(const UIRect& child,
                                                                                           int axis, bool controlSize,
                                                                                           bool forceExpand) const {
    ChildSizes sizes{};
    if (controlSize) {
        sizes.min = LayoutUtility::GetMinSize(child, axis);
        sizes.preferred = LayoutUtility::GetPreferredSize(child, axis);
        sizes.flexible = LayoutUtility::GetFlexibleSize(child, axis);
    } else {
        sizes.min = child.Rect().Size()[axis];
        sizes.preferred = sizes.min;
        sizes.flexible = 0.0F;
    }
    if (forceExpand) sizes.flexible = Mathf::Max(sizes.flexible, 1.0F);
    return sizes;
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    const float combinedPadding = static_cast<float>(axis == 0 ? Padding().Horizontal() : Padding().Vertical());
    const bool controlSize = axis == 0 ? _childControlWidth : _childControlHeight;
    const bool forceExpand = axis == 0 ? _childForceExpandWidth : _childForceExpandHeight;
    float totalMin = combinedPadding;
    float totalPreferred = combinedPadding;
    float totalFlexible = 0.0F;
    // True when the axis is not the one the children are lined up on: axis 0 of a column or axis 1
    // of a row.
    const bool alongOtherAxis = isVertical != (axis == 1);
    for (const UIRect* child : _rectChildren) {
        const ChildSizes sizes = GetChildSizes(*child, axis, controlSize, forceExpand);
        if (alongOtherAxis) {
            // Across the line the largest child decides. Padding is added before comparing because
            // the total already starts at the padding: padding 10 with children of 50 and 80 gives
            // 90.
            totalMin = Mathf::Max(sizes.min + combinedPadding, totalMin);
            totalPreferred = Mathf::Max(sizes.preferred + combinedPadding, totalPreferred);
            totalFlexible = Mathf::Max(sizes.flexible, totalFlexible);
        } else {
            totalMin += sizes.min + _spacing;
            totalPreferred += sizes.preferred + _spacing;
            totalFlexible += sizes.flexible;
        }
    }
    // The loop added a spacing after every child, so the last one comes off: padding 10, two
    // children of 50 and spacing 5 give 10 + 55 + 55 - 5 = 115. An empty group added none and
    // keeps just its padding.
    if (!alongOtherAxis && !_rectChildren.empty()) {
        totalMin -= _spacing;
        totalPreferred -= _spacing;
    }
    // Keeps the range from minimum to preferred from being negative, as the interpolation in
    // SetChildrenAlongAxis divides by it.
    totalPreferred = Mathf::Max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    const UIRect* rect = Rect();
    if (rect == nullptr) return;
    const float size = rect->Rect().Size()[axis];
    const bool controlSize = axis == 0 ? _childControlWidth : _childControlHeight;
    const bool forceExpand = axis == 0 ? _childForceExpandWidth : _childForceExpandHeight;
    const float alignmentOnAxis = GetAlignmentOnAxis(axis);
    const bool alongOtherAxis = isVertical != (axis == 1);
    if (alongOtherAxis) {
        const float innerSize = size - static_cast<float>(axis == 0 ? Padding().Horizontal() : Padding().Vertical());
        for (UIRect* child : _rectChildren) {
            const ChildSizes sizes = GetChildSizes(*child, axis, controlSize, forceExpand);
            // With an inner size of 200, minimum 50 and preferred 120, an inflexible child gets
            // 120 and a flexible one 200. With an inner size of 30 both get 50 and overflow the
            // padding.
            const float required = Mathf::Clamp(innerSize, sizes.min, sizes.flexible > 0.0F ? size : sizes.preferred);
            const float start = GetStartOffset(axis, required);
            if (controlSize) {
                SetChildAlongAxis(*child, axis, start, required);
            } else {
                // Only the position is written here. A child of 80 in a space of 200 with
                // alignment 0.5 moves in by 60.
                const float offsetInCell = (required - child->Rect().Size()[axis]) * alignmentOnAxis;
                SetChildAlongAxis(*child, axis, start + offsetInCell);
            }
        }
        return;
    }

    const float totalMin = axis == 0 ? MinWidth() : MinHeight();
    const float totalPreferred = axis == 0 ? PreferredWidth() : PreferredHeight();
    const float totalFlexible = axis == 0 ? FlexibleWidth() : FlexibleHeight();
    float position = static_cast<float>(axis == 0 ? Padding().left : Padding().top);
    float itemFlexibleMultiplier = 0.0F;
    // Both values include the padding, so the difference is purely spare room.
    const float surplus = size - totalPreferred;
    if (surplus > 0.0F) {
        if (totalFlexible == 0.0F) {
            const float padding = static_cast<float>(axis == 0 ? Padding().Horizontal() : Padding().Vertical());
            // The padding is taken off because GetStartOffset is given the content size alone, as
            // in the branch above.
            position = GetStartOffset(axis, totalPreferred - padding);
        } else {
            // A surplus of 60 over a total flexibility of 3 gives 20 per unit, so a child with
            // flexible size 2 grows by 40.
            itemFlexibleMultiplier = surplus / totalFlexible;
        }
    }
    float minMaxLerp = 0.0F;
    // The test avoids dividing by zero when there is no range. Totals of 100 and 200 in a rect of
    // 150 give 0.5, so a child with minimum 20 and preferred 60 gets 40.
    if (totalMin != totalPreferred) minMaxLerp = Mathf::Clamp01((size - totalMin) / (totalPreferred - totalMin));
    for (UIRect* child : _rectChildren) {
        const ChildSizes sizes = GetChildSizes(*child, axis, controlSize, forceExpand);
        const float childSize =
            Mathf::Lerp(sizes.min, sizes.preferred, minMaxLerp) + sizes.flexible * itemFlexibleMultiplier;
        if (controlSize) {
            SetChildAlongAxis(*child, axis, position, childSize);
        } else {
            const float offsetInCell = (childSize - child->Rect().Size()[axis]) * alignmentOnAxis;
            SetChildAlongAxis(*child, axis, position + offsetInCell);
        }
        // Advances by the slot, not by the child's own size, so an uncontrolled child does not
        // shift the ones after it.
        position += childSize + _spacing;
    }
}

void HorizontalLayoutGroup::CalculateLayoutInputHorizontal() {
    // The base step has to come before the children are measured. The vertical calculation does
    // not repeat it and uses _rectChildren as it finds it.
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, false);
}
void HorizontalLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(1, false); }
void HorizontalLayoutGroup::SetLayoutHorizontal() { SetChildrenAlongAxis(0, false); }
void HorizontalLayoutGroup::SetLayoutVertical() { SetChildrenAlongAxis(1, false); }

void VerticalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    // For a column the width is the cross axis, so this takes the widest child, not a sum.
    CalcAlongAxis(0, true);
}
void VerticalLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(1, true); }
void VerticalLayoutGroup::SetLayoutHorizontal() { SetChildrenAlongAxis(0, true); }
void VerticalLayoutGroup::SetLayoutVertical() { SetChildrenAlongAxis(1, true); }

} // namespace Engine
