#pragma once
// The base of the layout groups: a component that places the children of its rect.
//
// The rules every group (and the utility kit's size fitters) share:
// - The layout children are the child rects whose objects are active and that no enabled layout
//   ignorer leaves out, in sibling order.
// - Padding is inside the group's rect, once at each end; spacing goes between two consecutive
//   children only (none before the first or after the last). So along a line of n children the
//   content takes padding start + the children's sizes + (n - 1) x spacing + padding end.
// - A child is placed from the group's top-left corner (x grows to the right, y downwards), with
//   its anchors moved to that corner on the axis being set.
// - The leftover space (the rect's size minus what the content takes) is shared out by the child
//   alignment: 0 for left or upper, 0.5 for centre or middle, 1 for right or lower.
// A group reports the size its content needs (it is a layout element) but never sizes its own
// rect: a content size fitter or the utility kit's fitters do that.
#include <string>
#include <vector>

#include "Engine/Component.h"
#include "Engine/UI/LayoutInterfaces.h"
#include "Engine/UI/UIRect.h"

namespace Engine {

class LayoutGroup : public Behaviour, public ILayoutElement, public ILayoutGroup {
public:
    const RectOffset& Padding() const noexcept { return _padding; }
    void SetPadding(const RectOffset& padding);
    TextAnchor ChildAlignment() const noexcept { return _childAlignment; }
    void SetChildAlignment(TextAnchor alignment);

    // Fills the list of layout children; called at the start of each width calculation.
    void CalculateLayoutInputHorizontal() override;
    float MinWidth() const override { return _totalMin.x; }
    float PreferredWidth() const override { return _totalPreferred.x; }
    float FlexibleWidth() const override { return _totalFlexible.x; }
    float MinHeight() const override { return _totalMin.y; }
    float PreferredHeight() const override { return _totalPreferred.y; }
    float FlexibleHeight() const override { return _totalFlexible.y; }
    int LayoutPriority() const override { return 0; }

    // The children of the last calculation.
    const std::vector<UIRect*>& RectChildren() const noexcept { return _rectChildren; }
    // The group's own rect, or nullptr when its object is not a UI object.
    UIRect* Rect() const;

    // The layout children in sibling order, for the kit's fitters and for tests.
    static void CollectLayoutChildren(const UIRect& parent, std::vector<UIRect*>& out);

protected:
    LayoutGroup() = default;
    LayoutGroup(const LayoutGroup& other);

    void OnEnable() override;
    void OnDisable() override;

    // The fraction of the leftover space before the content on an axis (0 horizontal).
    float GetAlignmentOnAxis(int axis) const;
    // The offset from the top-left inner edge at which content of this size starts on an axis.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    // Places a child: inset from the top-left edge on the axis, with the given size (or its own).
    static void SetChildAlongAxis(UIRect& child, int axis, float position);
    static void SetChildAlongAxis(UIRect& child, int axis, float position, float size);
    void SetDirty();

    std::vector<UIRect*> _rectChildren;

private:
    RectOffset _padding;
    TextAnchor _childAlignment = TextAnchor::UpperLeft;
    Vector2 _totalMin;
    Vector2 _totalPreferred;
    Vector2 _totalFlexible;
};

} // namespace Engine
