/*
 * Arranges children in lines along the start axis, starting a new line when Wraps says the next
 * child does not fit. The two input passes report minimum and preferred sizes, measuring the lines
 * only for the axis across them. SetLayoutVertical then positions both axes at once through Place.
 * MeasureAcross and Place must build lines by the same rules, or the reported size would not match
 * the placed lines.
 */
#include "Quarrowe.Common.Utils/FlowLayoutGroup.h"

#include "Engine/Math/Mathf.h"
#include "Engine/UI/LayoutUtility.h"

namespace Quarrowe::Common::Utils {

void FlowLayoutGroup::SetStartAxis(Axis axis) {
    m_StartAxis = axis;
    SetDirty();
}

// Collects the children afresh instead of reading _rectChildren, so the getters built on it do not
// depend on an earlier layout pass. The result is 0 without a rect or children.
float FlowLayoutGroup::GreatestMinimum(int axis) const {
    float greatest = 0.0F;
    const Engine::UIRect* rect = Rect();
    if (rect == nullptr) return greatest;
    std::vector<Engine::UIRect*> children;
    CollectLayoutChildren(*rect, children);
    for (const Engine::UIRect* child : children)
        greatest = Engine::Mathf::Max(greatest, Engine::LayoutUtility::GetMinSize(*child, axis));
    return greatest;
}

float FlowLayoutGroup::GetGreatestMinimumChildWidth() const { return GreatestMinimum(0); }
float FlowLayoutGroup::GetGreatestMinimumChildHeigth() const { return GreatestMinimum(1); }

// Adds up line thicknesses and the gaps between lines, beginning at start. For sizes 60x20, 60x30
// and 60x10 along x, with start 8, line gap 5 and a wrap before the third, the result is 8 + 5 +
// 30 + 10 = 53.
float FlowLayoutGroup::MeasureAcross(const std::vector<Engine::Vector2>& sizes, int along, float lineLength,
                                     float inLineGap, float lineGap, float start) {
    const int across = 1 - along;
    float used = 0.0F;
    float thickest = 0.0F;
    float total = start;
    for (const Engine::Vector2& size : sizes) {
        if (used > 0.0F) used += inLineGap;
        if (Wraps(used, size[along], lineLength)) {
            total += lineGap + thickest;
            thickest = 0.0F;
            used = 0.0F;
        }
        thickest = Engine::Mathf::Max(thickest, size[across]);
        used += size[along];
    }
    // No wrap closes the last line, so its thickness is added here.
    return total + thickest;
}

void FlowLayoutGroup::CollectSizes() {
    _sizes.clear();
    for (const Engine::UIRect* child : _rectChildren) _sizes.push_back(child->Rect().Size());
}

void FlowLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CollectSizes();
    const float padding = static_cast<float>(Padding().Horizontal());
    const float min = GetGreatestMinimumChildWidth() + padding;
    // Lines along this axis can break down to the widest child, so the preferred width equals the
    // minimum.
    if (m_StartAxis == Axis::Horizontal) {
        SetLayoutInputForAxis(min, min, -1.0F, 0);
        return;
    }
    const float height = Rect() != nullptr ? Rect()->Rect().height : 0.0F;
    // Lines are columns here: the current height limits them, SpacingY separates children within
    // one and SpacingX separates columns.
    _layoutWidth = _sizes.empty() ? padding : MeasureAcross(_sizes, 1, height, SpacingY, SpacingX, padding);
    SetLayoutInputForAxis(min, Engine::Mathf::Max(min, _layoutWidth), -1.0F, 0);
}

void FlowLayoutGroup::CalculateLayoutInputVertical() {
    // Read again so that a child resized since the horizontal pass is measured at its present
    // size.
    CollectSizes();
    const float padding = static_cast<float>(Padding().Vertical());
    const float min = GetGreatestMinimumChildHeigth() + padding;
    if (m_StartAxis == Axis::Vertical) {
        SetLayoutInputForAxis(min, min, -1.0F, 1);
        return;
    }
    const float width = Rect() != nullptr ? Rect()->Rect().width : 0.0F;
    _layoutHeight = _sizes.empty() ? padding : MeasureAcross(_sizes, 0, width, SpacingX, SpacingY, padding);
    SetLayoutInputForAxis(min, Engine::Mathf::Max(min, _layoutHeight), -1.0F, 1);
}

void FlowLayoutGroup::SetLayoutVertical() { Place(); }

void FlowLayoutGroup::Place() {
    _itemList.clear();
    const Engine::UIRect* rect = Rect();
    if (rect == nullptr) return;
    const std::vector<Engine::UIRect*>& children = _rectChildren;

    const int along = m_StartAxis == Axis::Horizontal ? 0 : 1;
    const int across = 1 - along;
    const float inLineGap = along == 0 ? SpacingX : SpacingY;
    const float lineGap = along == 0 ? SpacingY : SpacingX;
    const Engine::Vector2 size = rect->Rect().Size();
    const float lineLength = size[along];
    const float startAlong = static_cast<float>(along == 0 ? Padding().left : Padding().top);
    const float startAcross = static_cast<float>(across == 0 ? Padding().left : Padding().top);
    const float paddingAlong = static_cast<float>(along == 0 ? Padding().Horizontal() : Padding().Vertical());
    const float alignAlong = GetAlignmentOnAxis(along);
    const float alignAcross = GetAlignmentOnAxis(across);

    float lineStart = startAcross;
    std::size_t first = 0;
    while (first < children.size()) {
        // Find the line: the same walk as MeasureAcross.
        float used = 0.0F;
        float thickest = 0.0F;
        std::size_t end = first;
        for (; end < children.size(); ++end) {
            const Engine::Vector2 childSize = children[end]->Rect().Size();
            const float withGap = used > 0.0F ? used + inLineGap : used;
            // The first child of a line has to be accepted even when it is too long: with a count
            // of 0, first would not advance and the outer loop would not end.
            if (Wraps(withGap, childSize[along], lineLength)) break;
            used = withGap + childSize[along];
            thickest = Engine::Mathf::Max(thickest, childSize[across]);
        }
        const std::size_t count = end - first;
        // Clamped at 0 so that an overfull line gets no negative gap, share or offset.
        const float leftover = Engine::Mathf::Max(0.0F, lineLength - paddingAlong - used);
        float gap = inLineGap;
        float share = 0.0F;
        float position = startAlong;
        // The leftover has one use per line. With 3 children and 60 left, each gap grows by 30, or
        // each child gets a share of 20, or the whole line shifts by 60 times the alignment. A
        // single child has no gap to widen and falls through to the other two cases. These flags
        // act along the line, even when it runs vertically.
        if (ExpandHorizontalSpacing && count > 1) {
            gap += leftover / static_cast<float>(count - 1);
        } else if (ChildForceExpandWidth) {
            share = leftover / static_cast<float>(count);
        } else {
            position += leftover * alignAlong;
        }
        for (std::size_t k = 0; k < count; ++k) {
            // Inverting reverses children within their line, not the lines: with first 2 and end
            // 5, the order is 4, 3, 2.
            Engine::UIRect& child = *children[invertOrder ? end - 1 - k : first + k];
            const Engine::Vector2 childSize = child.Rect().Size();
            // Half the share goes before the child, which centres it in its slot.
            SetChildAlongAxis(child, along, position + share * 0.5F);
            const float acrossFraction = ChildForceExpandHeight ? 0.5F : alignAcross;
            SetChildAlongAxis(child, across, lineStart + (thickest - childSize[across]) * acrossFraction);
            _itemList.emplace_back(&child);
            position += childSize[along] + share + gap;
        }
        lineStart += thickest + lineGap;
        first = end;
    }
}

} // namespace Quarrowe::Common::Utils
