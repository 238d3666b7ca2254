/*
 * Gives layout groups their shared bookkeeping: which children take part, what sizes the group
 * reports and where content starts. The horizontal calculation refills the child list, so it must
 * run before code that reads that list. Derived groups store their totals with
 * SetLayoutInputForAxis and place children with GetStartOffset and SetChildAlongAxis. Setting
 * changes mark the rect dirty, and enabling also registers the group with LayoutRebuilder.
 */
#include "Engine/UI/LayoutGroup.h"

#include "Engine/SceneObject.h"
#include "Engine/UI/LayoutRebuilder.h"
#include "Engine/UI/LayoutUtility.h"

namespace Engine {

// The child list and totals are left out: the list points at the source's children, and the next
// calculation fills both anew.
LayoutGroup::LayoutGroup(const LayoutGroup& other)
    : Behaviour(other), ILayoutElement(other), ILayoutGroup(other), _padding(other._padding),
      _childAlignment(other._childAlignment) {}

UIRect* LayoutGroup::Rect() const { return dynamic_cast<UIRect*>(Transform()); }

void LayoutGroup::SetPadding(const RectOffset& padding) {
    _padding = padding;
    SetDirty();
}

void LayoutGroup::SetChildAlignment(TextAnchor alignment) {
    _childAlignment = alignment;
    SetDirty();
}

void LayoutGroup::SetDirty() {
    if (UIRect* rect = Rect()) rect->MarkDirty();
}

void LayoutGroup::OnEnable() {
    LayoutRebuilder::Register(*this);
    SetDirty();
}

void LayoutGroup::OnDisable() { LayoutRebuilder::Unregister(*this); }

void LayoutGroup::CollectLayoutChildren(const UIRect& parent, std::vector<UIRect*>& out) {
    out.clear();
    for (int i = 0; i < parent.ChildCount(); ++i) {
        auto* child = dynamic_cast<UIRect*>(parent.GetChild(i));
        if (child == nullptr || !child->SceneObject()->ActiveInHierarchy()) continue;
        if (LayoutUtility::IsIgnoredByLayout(*child)) continue;
        out.push_back(child);
    }
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
    if (const UIRect* rect = Rect()) {
        CollectLayoutChildren(*rect, _rectChildren);
    } else {
        // Without a rect, pointers from an earlier calculation must not linger.
        _rectChildren.clear();
    }
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    const int alignment = static_cast<int>(_childAlignment);
    // The enum runs in rows of three, so the remainder gives the column and the quotient the row:
    // MiddleRight is 5, giving 2 * 0.5 = 1 across and 1 * 0.5 = 0.5 down.
    return axis == 0 ? static_cast<float>(alignment % 3) * 0.5F : static_cast<float>(alignment / 3) * 0.5F;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float padding = static_cast<float>(axis == 0 ? _padding.Horizontal() : _padding.Vertical());
    const float available = Rect() != nullptr ? Rect()->Rect().Size()[axis] : 0.0F;
    const float surplus = available - (requiredSpaceWithoutPadding + padding);
    const float start = static_cast<float>(axis == 0 ? _padding.left : _padding.top);
    // Width 200, padding 10 left and 20 right, content 100, centred: the surplus is 70 and the
    // start 10 + 35 = 45. Content that overflows makes the surplus negative, so centred content
    // then spills over both ends.
    return start + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    _totalMin[axis] = totalMin;
    _totalPreferred[axis] = totalPreferred;
    _totalFlexible[axis] = totalFlexible;
}

void LayoutGroup::SetChildAlongAxis(UIRect& child, int axis, float position) {
    SetChildAlongAxis(child, axis, position, child.Rect().Size()[axis]);
}

void LayoutGroup::SetChildAlongAxis(UIRect& child, int axis, float position, float size) {
    // Axis 1 measures from the top edge, so larger positions lie further down.
    child.SetInsetAndSizeFromParentEdge(axis == 0 ? UIRect::Edge::Left : UIRect::Edge::Top, position, size);
}

} // namespace Engine
